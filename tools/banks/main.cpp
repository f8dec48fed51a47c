// vantor-banks: checks the game's content and mends bank numbering.
//
//   vantor-banks check [DIR]     every bank, record cross-check and the quotes
//                                of the data folder DIR (default: data);
//                                exits 1 on a problem, 0 when only warnings
//   vantor-banks renumber FILE   ids 0, 1, 2 ... in document order and the
//                                count of blocks, nothing else touched

#include <iostream>
#include <string>

#include "banks/bank_renumberer.hpp"
#include "banks/content_checker.hpp"

namespace {

int Usage() {
    std::cerr << "usage: vantor-banks check [DIR]\n"
                 "       vantor-banks renumber FILE\n";
    return 2;
}

int Check(const std::string& dir) {
    const banks::CheckReport report = banks::ContentChecker::CheckDataDir(dir);
    for (const banks::Problem& problem : report.problems) std::cout << problem.Line() << '\n';
    for (const banks::Problem& warning : report.warnings) std::cout << "warning: " << warning.Line() << '\n';
    std::cout << report.Summary() << '\n';
    return report.Ok() ? 0 : 1;
}

int Renumber(const std::string& file) {
    const banks::RenumberResult result = banks::BankRenumberer::RenumberFile(file);
    if (result.error) {
        std::cerr << file << ": " << *result.error << "; nothing changed\n";
        return 1;
    }
    if (!result.Changed()) {
        std::cout << file << ": ids and count are right; left untouched\n";
        return 0;
    }
    for (const std::string& change : result.changes) std::cout << file << ": " << change << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    if (command == "check" && argc <= 3) return Check(argc == 3 ? argv[2] : "data");
    if (command == "renumber" && argc == 3) return Renumber(argv[2]);
    return Usage();
}
