/*
 * Writes and reads whole files in binary mode, so bytes pass unchanged; a file that cannot be
 * opened reads as empty.
 */
#include "support/TestWorld.h"

#include <fstream>
#include <sstream>

void TestWorld::writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string TestWorld::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
