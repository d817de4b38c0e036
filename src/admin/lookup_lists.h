/*
 * Describes the lookup lists and derives their file and field names from a single stem. Other code
 * refers to a list by its place in kLookupLists, and the stored translated names use the same
 * places. An entry put in the middle would therefore shift the names of all those after it.
 */
#pragma once

#include <array>
#include <string>

namespace vantorel {

// The stem PAYTERM gives the file PAYTERM.DBF with the fields PAYTERM_ID and PAYTERM_NM, so a
// table whose names do not follow this pattern cannot be described here.
struct LookupList {
  const char* name;  // of its file and, with "_ID" and "_NM", of its fields
  const char* title;

  // One side has to be a std::string, since two C strings cannot be joined with a plus sign.
  std::string File() const { return name + std::string(".DBF"); }
  std::string IdField() const { return name + std::string("_ID"); }
  std::string NameField() const { return name + std::string("_NM"); }
};

// In the order of the editor's choice, which the translated titles follow.
inline constexpr std::array<LookupList, 12> kLookupLists{{{"COUNTRY", "COUNTRY"},
                                                          {"POCC", "PEOPLE PROFESSION"},
                                                          {"CPOS", "PEOPLE COMPANY POSITION"},
                                                          {"CCAT", "COMPANY CATEGORY #1"},
                                                          {"COCC", "COMPANY OCCUPATION"},
                                                          {"PAYTERM", "PAYMENT TERMS"},
                                                          {"SHIPBY", "SHIP BY"},
                                                          {"NMED", "CONTACT MEDIUM"},
                                                          {"NSUBJ", "CONTACT SUBJECT"},
                                                          {"RTASK", "COURIER TASKS"},
                                                          {"PMLIST", "MAILING LISTS"},
                                                          {"CCAT2", "COMPANY CATEGORY #2"}}};

}  // namespace vantorel
