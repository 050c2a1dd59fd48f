// A small airport and navigation-aid database for the name-list tests, in
// name order as the databases keep it.
#pragma once

constexpr int FIXTURE_NAMED_AIRPORTS = 5;  // Alpha .. Echo; then "Zulu 00" .. "Zulu 24"
constexpr int FIXTURE_AIRPORTS = 30;
constexpr int FIXTURE_NAVAIDS = 3;

// Replaces vec_apt and vec_nav by the fixture.
void fill_name_list_fixture();
