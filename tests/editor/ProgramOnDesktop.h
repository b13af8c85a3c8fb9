#pragma once
// A program of the folder started on a test's own desktop with a settings
// folder of its own, in which the Tip of the Day is switched off so that
// nothing stands over its window.

#include "tests/support/TempDir.h"
#include "tests/support/XDesktop.h"

#include <filesystem>
#include <string>

// Starts `program` (corvana, ftp, update) with its settings in `settings`;
// what it reports goes to ProgramErrors(settings).
inline pid_t StartWithOwnSettings(XDesktop& desktop, const TempDir& settings, const std::string& program)
{
    std::filesystem::create_directory(settings.File("corvana-registry"));
    WriteFileBytes(settings.File("corvana-registry/HKEY_LOCAL_MACHINE"), "# corvana-registry 1\n[Software]\n[Software\\Corvana]\nTip=s:No\n");
    return desktop.Start(XDesktop::ProgramFolder() + "/" + program, { "XDG_CONFIG_HOME=" + settings.Path() }, settings.File("errors.txt"));
}

inline std::string ProgramErrors(const TempDir& settings) { return ReadFileBytes(settings.File("errors.txt")); }
