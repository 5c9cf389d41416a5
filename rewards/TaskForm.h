#pragma once
#include <string>

namespace tf {

// The social task's report as its form endpoint takes it: the date and time of the report,
// then the answer, URL-encoded as a browser encodes a form.
struct TaskForm {
  std::string date;
  std::string answer;

  std::string Body() const;
};

}  // namespace tf
