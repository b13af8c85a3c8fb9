#pragma once
// The test's side of the probe preloaded into a program it starts
// (tests/support/AppProbe.cpp): the two files they talk through, in a folder
// of the test's. The program sees its windows listed and its shown messages
// logged; the test has its buttons pressed and finds where its controls lie.

#include "tests/support/TempDir.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

class AppProbeFiles {
public:
    explicit AppProbeFiles(std::string folder)
        : m_folder(std::move(folder))
    {
        WriteFileBytes(file("probe.in"), "");
    }

    // What a program started with the probe has in its environment.
    std::vector<std::string> Environment() const
    {
        const char* asan = std::getenv("ASAN_OPTIONS");
        // The probe comes before the sanitizer's run-time in the load order.
        return { std::string("LD_PRELOAD=") + CORVANA_APP_PROBE,
            std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "verify_asan_link_order=0",
            "APP_PROBE_OUT=" + file("probe.out"), "APP_PROBE_IN=" + file("probe.in") };
    }

    struct Window {
        std::string title, className;
        int widgets = 0;
        bool shown = false;
    };
    // The program's top-level windows at the probe's last look.
    std::vector<Window> Windows() const
    {
        std::vector<Window> out;
        for (const std::string& line : split(readIfThere(file("probe.out")), '\n')) {
            std::vector<std::string> f = split(line, '\t');
            if (f.size() == 5 && f[0] == "window")
                out.push_back({ f[1], f[2], std::atoi(f[3].c_str()), f[4] == "1" });
        }
        return out;
    }
    // Forgets the last look; Looked says when the probe has looked again.
    void ForgetLook() const { std::filesystem::remove(file("probe.out")); }
    bool Looked() const { return std::filesystem::exists(file("probe.out")); }
    // Every message box shown so far, its text, in order.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> out;
        for (const std::string& line : split(readIfThere(file("probe.out.log")), '\n'))
            if (line.rfind("message\t", 0) == 0)
                out.push_back(line.substr(8));
        return out;
    }
    // Presses the button of that caption in that window with the mouse.
    void Click(const std::string& title, const std::string& button) const { ask("click\t" + title + "\t" + button); }

    struct Point {
        int X = 0, Y = 0;
    };
    // The screen point in the middle of the control of that window that the
    // label names; none when the window shows no such control or the
    // program does not answer in time.
    std::optional<Point> Where(const std::string& title, const std::string& label, int ms = 5000) const
    {
        const std::string question = "where\t" + title + "\t" + label + "\t";
        auto answers = [&] {
            std::vector<std::string> out;
            for (const std::string& line : split(readIfThere(file("probe.out.log")), '\n'))
                if (line.rfind(question, 0) == 0)
                    out.push_back(line.substr(question.size()));
            return out;
        };
        // The same question asked before has its own answer in the log.
        const std::size_t before = answers().size();
        ask(question.substr(0, question.size() - 1));
        for (int waited = 0; waited <= ms; waited += 20) {
            if (std::vector<std::string> all = answers(); all.size() > before) {
                std::vector<std::string> f = split(all.back(), '\t');
                if (f.size() == 2 && f[0] != "-1")
                    return Point { std::atoi(f[0].c_str()), std::atoi(f[1].c_str()) };
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return std::nullopt;
    }

private:
    std::string file(const std::string& name) const { return m_folder + "/" + name; }
    void ask(const std::string& line) const { WriteFileBytes(file("probe.in"), ReadFileBytes(file("probe.in")) + line + "\n"); }
    static std::vector<std::string> split(const std::string& text, char separator)
    {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string part; std::getline(in, part, separator);)
            out.push_back(part);
        return out;
    }
    static std::string readIfThere(const std::string& path)
    {
        std::error_code ec;
        return std::filesystem::exists(path, ec) ? ReadFileBytes(path) : std::string();
    }

    std::string m_folder;
};
