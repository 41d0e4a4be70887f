#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace latchkey::shell {

// Every address that the game builds from its settings is built here, so that a base written with
// or without a closing "/" and a name with spaces or accents give the same, valid address.

// `text` with every byte but letters, digits and "-._~" written as %XX, as a part of a path or a
// query must be.
std::string escaped(std::string_view text);

// `base` followed by `names`, each escaped, with exactly one "/" before each. An empty last name
// ends the address with "/".
std::string addressUnder(std::string_view base, std::initializer_list<std::string_view> names);

// `address` with `key`=`value` added to its query, both escaped.
std::string withQuery(std::string address, std::string_view key, std::string_view value);

}  // namespace latchkey::shell
