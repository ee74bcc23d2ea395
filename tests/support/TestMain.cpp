#include "support/TestMain.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace nxt {

namespace {

std::map<std::string, TestProgram> &programs()
{
    static std::map<std::string, TestProgram> all;
    return all;
}

std::string baseName(const char *file)
{
    std::string name(file);
    const auto slash = name.find_last_of('/');
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    const auto dot = name.find_last_of('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

} // namespace

bool addTestProgram(const char *file, TestProgram run)
{
    const bool added = programs().emplace(baseName(file), run).second;
    if (!added) {
        // Two files of one name in one program: a run could not tell them apart.
        std::fprintf(stderr, "test %s registered twice\n", baseName(file).c_str());
        std::abort();
    }
    return added;
}

} // namespace nxt

int main(int argc, char **argv)
{
    const auto &all = nxt::programs();
    const auto found = argc >= 2 ? all.find(argv[1]) : all.end();
    if (found == all.end()) {
        std::fprintf(stderr, "usage: %s TEST [QTest options and functions]\ntests:", argv[0]);
        for (const auto &[name, run] : all)
            std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    // The test sees the program's name and its own options, as under QTEST_MAIN.
    std::vector<char *> args{argv[0]};
    args.insert(args.end(), argv + 2, argv + argc);
    args.push_back(nullptr);
    return found->second(int(args.size()) - 1, args.data());
}
