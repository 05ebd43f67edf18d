#include "art/pictures.h"

#include <algorithm>
#include <map>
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

PicturePtr lookUp(std::string_view name, const Tags& tags) {
    const std::size_t hash = name.find('#');
    if (hash == name.npos) {
        const SvgDocument* document = SvgDocument::find(name);
        return document ? document->whole(tags) : nullptr;
    }
    for (const std::string& file : filesOf(name.substr(0, hash))) {
        if (PicturePtr found = SvgDocument::load(file).part(name.substr(hash + 1), tags)) return found;
    }
    return nullptr;
}

}  // namespace

// A screen looks up the same few dozen drawings each time it is built, most of them in a folder of many files: the
// answers, and the names that have none, are kept.
PicturePtr findPicture(std::string_view name, const Tags& tags) {
    static std::unordered_map<std::string, PicturePtr> answers;
    std::string key(name);
    for (const std::string& tag : tags) (key += '\n') += tag;
    if (const auto known = answers.find(key); known != answers.end()) return known->second;
    return answers.emplace(std::move(key), lookUp(name, tags)).first->second;
}

PicturePtr picture(std::string_view name, const Tags& tags) {
    if (PicturePtr found = findPicture(name, tags)) return found;
    throw ContentError("art/" + std::string(name), 0, "there is no such picture");
}

std::vector<std::string> pictureIds(std::string_view sheet) {
    std::vector<std::string> ids;
    for (const std::string& file : filesOf(sheet)) {
        for (const SvgDocument::Element& group : SvgDocument::load(file).groups()) {
            if (!group.id.empty() && std::ranges::find(ids, group.id) == ids.end()) ids.push_back(group.id);
        }
    }
    return ids;
}

std::vector<std::string> pictureIdsDrawnTwice(std::string_view sheet) {
    std::map<std::string, std::string, std::less<>> fileOfId;
    std::vector<std::string> twice;
    for (const std::string& file : filesOf(sheet)) {
        for (const SvgDocument::Element& group : SvgDocument::load(file).groups()) {
            if (group.id.empty()) continue;
            const auto [first, added] = fileOfId.emplace(group.id, file);
            if (!added && first->second != file)
                twice.push_back(fmt::format("{} ({}, {})", group.id, first->second, file));
        }
    }
    return twice;
}

}  // namespace vm
