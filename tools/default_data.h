#pragma once
#include <string>

// The data trees beside the tool: build/data/ when it runs from the build
// folder (bin/../data), else the installed share/orbelin/ beside its bin/.
// Keys.txt of the mathematics tree serves as the default key file; every
// tree holds the same keys.
std::string DefaultMathTree();
std::string DefaultKeyFile();
