#pragma once
#include <string>
#include <string_view>

namespace tf {

// The body of a web form post, fields in the order they are added, encoded as a browser encodes
// an HTML form (application/x-www-form-urlencoded): the UTF-8 bytes of each name and value,
// A-Z a-z 0-9 * - . _ as they are, a space as '+', every other byte as %XX in upper-case hex;
// name=value pairs joined by '&'. A name may come more than once; an empty value stays "name=".
//
//   const std::string body = FormBody().Add("entry.1", email).Add("entry.2", amount).text();
class FormBody {
 public:
  FormBody& Add(std::string_view name, std::string_view value);
  std::string text() const { return text_; }

 private:
  void Append(std::string_view bytes);

  std::string text_;
};

}  // namespace tf
