/*
 * Runs zenity or kdialog as a child process and collects the path it prints through a pipe. A
 * request starts the child and keeps the callback; poll() then has to be called repeatedly until
 * the child has ended, and hands over the answer. A nonzero process_ means that a chooser is open,
 * and output_ is valid only meanwhile.
 */
#include "platform/file_dialog.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "runtime/stage.h"

namespace vm {

FileDialog::~FileDialog() {
    if (!process_) return;
    kill(process_, SIGTERM);
    // Waiting after the signal reaps the child, which would otherwise stay a zombie.
    waitpid(process_, nullptr, 0);
    close(output_);
}

bool FileDialog::askToOpen(const std::string& extension, Desktop::PathChosen chosen) {
    const std::string pattern = "*" + extension;
    return startEither({"zenity", "--file-selection", "--file-filter=" + pattern, "--file-filter=*"},
                       {"kdialog", "--getopenfilename", ".", pattern}, std::move(chosen));
}

bool FileDialog::askToSave(const std::string& suggestedName, Desktop::PathChosen chosen) {
    return startEither({"zenity", "--file-selection", "--save", "--confirm-overwrite", "--filename=" + suggestedName},
                       {"kdialog", "--getsavefilename", "./" + suggestedName}, std::move(chosen));
}

bool FileDialog::startEither(Command gnome, Command kde, Desktop::PathChosen chosen) {
    if (process_) return false;
    const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
    if (desktop && std::string_view(desktop).find("KDE") != std::string_view::npos) std::swap(gnome, kde);
    if (!start(gnome) && !start(kde)) return false;
    chosen_ = std::move(chosen);
    return true;
}

bool FileDialog::start(Command command) {
    int ends[2];
    // O_NONBLOCK keeps the read in poll() from stalling the game. O_CLOEXEC closes both ends in
    // the child, while the copy made on its standard output stays open.
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const bool started = posix_spawnp(&process_, words[0], &actions, nullptr, words.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    output_ = ends[0];
    if (!started) {
        close(output_);
        // A failed spawn may leave process_ undefined, and startEither() would then take a chooser
        // to be open.
        process_ = 0;
    }
    return started;
}

void FileDialog::poll() {
    int status = 0;
    if (!process_ || waitpid(process_, &status, WNOHANG) == 0) return;
    // Cleared before the callback runs, so that the callback can open the next chooser.
    process_ = 0;
    std::string answer(PATH_MAX + 1, 0);
    answer.resize(std::max<ssize_t>(0, read(output_, answer.data(), answer.size())));
    close(output_);
    if (answer.ends_with('\n')) answer.pop_back();

    std::optional<std::filesystem::path> path;
    if (status == 0 && !answer.empty()) path = answer;
    stage().run([&, chosen = std::move(chosen_)] { chosen(path); });
}

}  // namespace vm
