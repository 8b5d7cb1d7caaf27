// Ways to spoil the content of a file.
#pragma once

#include <string>

#include "support/random/Dice.h"

namespace test {

// As a bad disk or a broken transfer would, with most of the harm done to the header.
std::string DamageBytes(std::string bytes, Dice& dice);
// Mostly as a careless editor would, so that the text is still read to its end.
std::string DamageText(std::string text, Dice& dice);
// The same, or with settings that no dialog would make.
std::string DamageTemplate(std::string text, Dice& dice);

}  // namespace test
