// `vellmoor-dev figure RIG`: a rig's looks side by side, or its poses as film strips. And the check of all pose files.
#include <algorithm>

#include "art/figure.h"
#include "harness/contact_sheet.h"
#include "harness/film_strip.h"
#include "registry.h"
#include "runtime/content.h"

namespace vm::dev {
namespace {

// The value of "key=value" among the words of the command line.
std::string setting(const Arguments& args, const std::string& key) {
    // The first word with the key wins, so a key given twice keeps its earlier value.
    for (const std::string& word : args.words) {
        if (word.starts_with(key + "=")) return word.substr(key.size() + 1);
    }
    // An absent key and an empty value such as "looks=" give the same result, which the step below
    // takes as not asked for.
    return {};
}

// Goes over the looks twice: the first pass joins the bounds of all figures into one view, the
// second draws each figure through it, so that their sizes can be compared. The looks must not be
// empty, as their number sets the columns: three looks give three columns, six give four and a
// second row.
void showLooks(const std::string& rig, const std::vector<std::string>& looks, const std::filesystem::path& path) {
    std::vector<Ref<Figure>> figures;
    Rect view;
    for (const std::string& tags : looks) {
        figures.push_back(make<Figure>(rig, Look{split(tags, ',')}));
        view = view.united(figures.back()->bounds());
    }
    ContactSheet sheet({.cellWidth = 380, .cellHeight = 380, .columns = std::min<int>(4, looks.size())});
    for (size_t i = 0; i < looks.size(); ++i) sheet.add(looks[i], *figures[i], view.grown(8));
    sheet.save(path);
}

const Step kFigure{"figure", "figure", [](Run& run) {
                       if (run.args.words.empty())
                           return run.problem("which rig? For example: figure foes/slime looks=lava poses=all");
                       // The rig has to come first: a setting put before it would be looked up as
                       // the rig's name.
                       const std::string& name = run.args.words.front();
                       const std::shared_ptr<const Rig> rig = Rig::find(name);
                       if (!rig) return run.problem("there is no art/" + name + ".svg");
                       std::filesystem::create_directories(run.args.out);
                       // Only the last part of the rig's name goes into the path, so foes/slime is
                       // saved as slime.
                       const auto path = run.args.out / std::filesystem::path(name).filename();
                       // Slashes part the looks and commas the tags within one: "looks=a,b/c" asks
                       // for two looks, the first with both a and b.
                       std::vector<std::string> looks = split(setting(run.args, "looks"), '/');
                       // One look without tags stands for the plain rig. Without it the loop over
                       // the looks would draw nothing, and showLooks would ask for a sheet of no
                       // columns.
                       if (looks.empty()) looks.emplace_back();
                       const std::string poses = setting(run.args, "poses");
                       if (poses.empty()) return showLooks(name, looks, path);

                       ContactSheet sheet(kFilmLayout);
                       for (const std::string& tags : looks) {
                           const Ref<Figure> figure = make<Figure>(name, Look{split(tags, ',')});
                           for (const std::string& pose : poses == "all" ? rig->poses()->names() : split(poses, ',')) {
                               // Length zero means that the figure lacks the pose. That is a
                               // problem only for a pose asked for by name, not for one taken from
                               // the rig's own list.
                               if (figure->poseLength(pose) == 0 && poses != "all")
                                   run.problem("there is no pose " + pose);
                               addFilmStrip(sheet, *figure, pose);
                           }
                       }
                       sheet.save(path);
                   }};

const Step kPosesRead{"check", "poses", [](Run& run) {
                          for (const std::string& file : contentFiles("art", ".poses")) {
                              if (file.starts_with("art/poses/")) continue;
                              // Cuts off the four characters of "art/" and the extension, as
                              // Rig::find wants neither: art/foes/slime.poses becomes foes/slime.
                              const std::string name = file.substr(4, file.rfind('.') - 4);
                              guarded([&] {
                                  if (const std::shared_ptr<const Rig> rig = Rig::find(name))
                                      run.count("poses", rig->poses()->names().size());
                                  else
                                      run.problem(file + " has no rig beside it");
                              });
                              // Reporting after each file puts that file's name to what went wrong
                              // in reading it.
                              run.reportFaults("reading " + file);
                          }
                      }};

}  // namespace
}  // namespace vm::dev
