/*
 * Answers two questions from one constant table: how a role looks and which roles look alike.
 * Going from role to colour or name uses the role's number as the index, which is right only while
 * the rows follow the enumeration, so that order is checked when the program is built. Going from
 * colour to roles scans the table, because one colour may belong to several rows.
 */
#include "common/colours.h"

#include <array>
#include <string>

namespace lum {

namespace {

// A row repeats its role even though its position already implies it; the repeated value is what
// inOrder compares with the position. The name is spelled as the enumerator is, since it is shown
// in messages.
struct RoleEntry {
  Role role;
  Colour colour;
  std::string_view name;
};

// In the order of the enumeration.
constexpr std::array<RoleEntry, kRoleCount> kRoles = {{
    {Role::Dos, {7, 0}, "Dos"},
    {Role::MainScreen, {1, 3}, "MainScreen"},
    {Role::Window, {1, 7}, "Window"},
    {Role::Dialog, {0, 7}, "Dialog"},
    {Role::TextScreen, {7, 1}, "TextScreen"},
    {Role::CalcFrame, {7, 1}, "CalcFrame"},
    {Role::CalcDisplay, {3, 0}, "CalcDisplay"},
    {Role::CalcBrand, {10, 0}, "CalcBrand"},
    {Role::CalcNote, {9, 0}, "CalcNote"},
    {Role::CalcHeading, {12, 1}, "CalcHeading"},
    {Role::CalcDateLabel, {1, 0}, "CalcDateLabel"},
    {Role::CalcHelpBox, {12, 0}, "CalcHelpBox"},
    {Role::CalcDim, {8, 0}, "CalcDim"},
    {Role::CalcPrompt, {13, 0}, "CalcPrompt"},
    {Role::CalcMemoryMark, {14, 0}, "CalcMemoryMark"},
    {Role::CalcHidden, {0, 0}, "CalcHidden"},
    {Role::CalcError, {20, 0}, "CalcError"},
    {Role::CalcExitLetter, {13, 1}, "CalcExitLetter"},
    {Role::CalcMenu, {4, 0}, "CalcMenu"},
    {Role::CalcHint, {2, 0}, "CalcHint"},
    {Role::CalcGo, {28, 1}, "CalcGo"},
    {Role::CalcPrinterNotice, {28, 0}, "CalcPrinterNotice"},
    {Role::CalcRegressionPrinterPrompt, {22, 0}, "CalcRegressionPrinterPrompt"},
    {Role::CalcPrintWait, {31, 0}, "CalcPrintWait"},
    {Role::CalcAgain, {5, 0}, "CalcAgain"},
    {Role::CalcNameScreen, {0, 1}, "CalcNameScreen"},
    {Role::CalcCheckQuestion, {4, 3}, "CalcCheckQuestion"},
    {Role::CalcCheckMessage, {1, 3}, "CalcCheckMessage"},
    {Role::Field, {0, 3}, "Field"},
    {Role::TextBox, {0, 3}, "TextBox"},
    {Role::Shadow, {1, 0}, "Shadow"},
    {Role::Panel, {15, 1}, "Panel"},
    {Role::HelpMark, {12, 1}, "HelpMark"},
    {Role::Accent, {11, 1}, "Accent"},
    {Role::Highlight, {14, 1}, "Highlight"},
    {Role::KeyName, {12, 7}, "KeyName"},
    {Role::KeyLabel, {7, 1}, "KeyLabel"},
    {Role::ExitMark, {23, 1}, "ExitMark"},
    {Role::MainKeyName, {12, 3}, "MainKeyName"},
    {Role::MainKeyLabel, {3, 1}, "MainKeyLabel"},
    {Role::MainExitMark, {27, 1}, "MainExitMark"},
    {Role::MenuBox, {15, 3}, "MenuBox"},
    {Role::MenuItem, {1, 3}, "MenuItem"},
    {Role::LitItem, {11, 0}, "LitItem"},
    {Role::PulldownItem, {1, 7}, "PulldownItem"},
    {Role::ViewerKey, {2, 1}, "ViewerKey"},
    {Role::Blinking, {17, 7}, "Blinking"},
    {Role::ComputingNotice, {31, 1}, "ComputingNotice"},
    {Role::EnterEsc, {16, 7}, "EnterEsc"},
    {Role::More, {4, 7}, "More"},
    {Role::PressKey, {9, 0}, "PressKey"},
    {Role::Question, {15, 0}, "Question"},
    {Role::Warning, {12, 7}, "Warning"},
    {Role::Caption, {5, 7}, "Caption"},
    {Role::HotLetter, {4, 7}, "HotLetter"},
    {Role::LitHotLetter, {4, 3}, "LitHotLetter"},
    {Role::ReportPrompt, {9, 7}, "ReportPrompt"},
    {Role::Reminder, {1, 3}, "Reminder"},
    {Role::ReportEmphasis, {15, 7}, "ReportEmphasis"},
    {Role::ReportShare, {5, 7}, "ReportShare"},
    {Role::TraitNumber, {12, 15}, "TraitNumber"},
    {Role::LitLabel, {15, 0}, "LitLabel"},
    {Role::TablePage, {1, 3}, "TablePage"},
    {Role::PrintNotice, {16, 3}, "PrintNotice"},
    {Role::MethodScreen, {0, 1}, "MethodScreen"},
    {Role::Result, {4, 7}, "Result"},
    {Role::Verdict, {9, 7}, "Verdict"},
}};

// Row i must hold the role numbered i. With the first two rows swapped, i = 0 finds MainScreen,
// which is 1, and the answer is false. A row left out is caught too: the rows behind it move up,
// and the array's last element is zero-filled, so it reads as role 0.
constexpr bool inOrder() {
  for (int i = 0; i < kRoleCount; ++i)
    if (static_cast<int>(kRoles[static_cast<std::size_t>(i)].role) != i) return false;
  return true;
}
// The table's length comes from kRoleCount, which is counted from Verdict, so Verdict has to stay
// the last enumerator and a new role goes before it, with its row at the same position here.
static_assert(inOrder(), "the role table follows the enumeration");

}  // namespace

// The index is not range-checked: the argument must be a declared enumerator, not a number cast to
// Role.
Colour colourOf(Role role) { return kRoles[static_cast<std::size_t>(role)].colour; }

// The view refers to a string literal, so it stays valid for the whole run.
std::string_view roleName(Role role) { return kRoles[static_cast<std::size_t>(role)].name; }

// Names come out in table order: {4, 7} gives "More/HotLetter/Result".
std::string rolesOf(Colour c) {
  std::string names;
  for (const RoleEntry& e : kRoles) {
    if (!(e.colour == c)) continue;
    if (!names.empty()) names += '/';
    names += e.name;
  }
  return names;
}

}  // namespace lum
