#pragma once

namespace tf {

// How a queued form post ended: its endpoint took it (a 2xx answer), or will never take it (a
// 3xx or 4xx other than 429, or an address the game may not post to) and it is kept, unsent.
enum class FormPostOutcome { Delivered, Refused };

}  // namespace tf
