#include "art/pictures.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include <fmt/format.h>

#include "art/svg_document.h"
#include "runtime/content.h"

namespace vm {
namespace {

// The files of a sheet: the one of its name, and those in the folder of its name.
const std::vector<std::string>& filesOf(std::string_view sheet) {
    static std::map<std::string, std::vector<std::string>, std::less<>> sheets;
    if (const auto found = sheets.find(sheet); found != sheets.end()) return found->second;
    constexpr std::string_view kFolder = "art/", kExtension = ".svg";
    std::vector<std::string> names;
    if (SvgDocument::find(sheet)) names.emplace_back(sheet);
    for (const std::string& file : contentFiles(std::string(kFolder) + std::string(sheet), kExtension)) {
        names.push_back(file.substr(kFolder.size(), file.size() - kFolder.size() - kExtension.size()));
    }
    return sheets.emplace(sheet, std::move(names)).first->second;
}

// The files of a sheet that draw a group of each id, in the sheet's order, so that a picture is looked up in its own
// files alone and the documents of the rest may be let go.
const std::map<std::string, std::vector<std::string>, std::less<>>& filesById(std::string_view sheet) {
    static std::map<std::string, std::map<std::string, std::vector<std::string>, std::less<>>, std::less<>> sheets;
    if (const auto found = sheets.find(sheet); found != sheets.end()) return found->second;
    std::map<std::string, std::vector<std::string>, std::less<>> files;
    for (const std::string& file : filesOf(sheet)) {
        for (const SvgDocument::Element& group : SvgDocument::load(file)->groups()) {
            std::vector<std::string>& drawing = files[group.id];
            if (drawing.empty() || drawing.back() != file) drawing.push_back(file);
        }
    }
    return sheets.emplace(sheet, std::move(files)).first->second;
}

PicturePtr lookUp(std::string_view name, const Tags& tags) {
    const std::size_t hash = name.find('#');
    if (hash == name.npos) {
        const std::shared_ptr<const SvgDocument> document = SvgDocument::find(name);
        return document ? document->whole(tags) : nullptr;
    }
    const std::string_view id = name.substr(hash + 1);
    const auto& files = filesById(name.substr(0, hash));
    const auto drawing = files.find(id);
    if (drawing == files.end()) return nullptr;
    for (const std::string& file : drawing->second) {
        if (PicturePtr found = SvgDocument::load(file)->part(id, tags)) return found;
    }
    return nullptr;
}

}  // namespace

// A screen looks up the same few dozen drawings each time it is built: the answers are kept while anything holds
// them, and so are the names that have none. Those whose pictures have gone are swept out as the table grows, and the
// names that have none with them, since a name asked with every look a game can give would fill it: an answer gone
// keeps the memory of its picture for as long as it stands here.
PicturePtr findPicture(std::string_view name, const Tags& tags) {
    constexpr std::size_t kRoom = 256;
    static std::unordered_map<std::string, std::optional<std::weak_ptr<const Picture>>> answers;
    static std::size_t sweepAt = kRoom;
    std::string key(name);
    for (const std::string& tag : tags) (key += '\n') += tag;
    const auto known = answers.find(key);
    if (known != answers.end() && !known->second) return nullptr;
    if (known != answers.end()) {
        if (PicturePtr alive = known->second->lock()) return alive;
    }
    if (answers.size() >= sweepAt) {
        std::erase_if(answers, [](const auto& entry) { return !entry.second || entry.second->expired(); });
        sweepAt = answers.size() + kRoom;
    }
    PicturePtr found = lookUp(name, tags);
    answers[std::move(key)] = found ? std::optional(std::weak_ptr<const Picture>(found)) : std::nullopt;
    return found;
}

PicturePtr picture(std::string_view name, const Tags& tags) {
    if (PicturePtr found = findPicture(name, tags)) return found;
    throw ContentError("art/" + std::string(name), 0, "there is no such picture");
}

std::vector<std::string> pictureIds(std::string_view sheet) {
    std::vector<std::string> ids;
    for (const std::string& file : filesOf(sheet)) {
        for (const SvgDocument::Element& group : SvgDocument::load(file)->groups()) {
            if (!group.id.empty() && std::ranges::find(ids, group.id) == ids.end()) ids.push_back(group.id);
        }
    }
    return ids;
}

std::vector<std::string> pictureIdsDrawnTwice(std::string_view sheet) {
    std::map<std::string, std::string, std::less<>> fileOfId;
    std::vector<std::string> twice;
    for (const std::string& file : filesOf(sheet)) {
        for (const SvgDocument::Element& group : SvgDocument::load(file)->groups()) {
            if (group.id.empty()) continue;
            const auto [first, added] = fileOfId.emplace(group.id, file);
            if (!added && first->second != file)
                twice.push_back(fmt::format("{} ({}, {})", group.id, first->second, file));
        }
    }
    return twice;
}

}  // namespace vm
