// libFuzzer target: any bytes a mail server sends give replies, a NetError (a line that is no reply,
// a reply past the limit) or nothing yet, never a crash, a hang or another exception; the pieces
// the bytes arrive in change nothing, and a limit only ever cuts the replies short.
#include "platform/net/neterror.h"
#include "platform/net/smtpreply.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

#define check(ok)                                                          \
  do {                                                                     \
    if (!(ok)) {                                                           \
      fprintf(stderr, "fuzz_smtp_reply.cpp:%d: check failed\n", __LINE__); \
      abort();                                                             \
    }                                                                      \
  } while (0)

using zorda::net::NetError;
using zorda::net::SmtpReply;
using zorda::net::SmtpReplyReader;

struct Outcome {
  QList<SmtpReply> replies;
  QStringList taken;
  std::optional<NetError::Kind> error;
};

// Feeds the bytes in pieces of the given size (0: all at once), taking every whole reply.
Outcome read(const QByteArray& bytes, qsizetype piece, qsizetype limit) {
  Outcome out;
  SmtpReplyReader reader(limit);
  try {
    const qsizetype step = piece > 0 ? piece : qMax<qsizetype>(1, bytes.size());
    for (qsizetype i = 0; i < bytes.size(); i += step) {
      reader.append(bytes.mid(i, step));
      while (std::optional<SmtpReply> reply = reader.next(&out.taken)) out.replies << *reply;
    }
  } catch (const NetError& e) {
    out.error = e.kind();
  }
  return out;
}

bool same(const Outcome& a, const Outcome& b) {
  if (a.error != b.error || a.taken != b.taken || a.replies.size() != b.replies.size()) return false;
  for (qsizetype i = 0; i < a.replies.size(); ++i)
    if (a.replies[i].code != b.replies[i].code || a.replies[i].lines != b.replies[i].lines) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 65536) return 0;
  const qsizetype piece = data[0] % 8;
  const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);

  // With a limit above the input, only the text decides: pieces of any size read the same.
  const Outcome whole = read(bytes, 0, bytes.size() + 1);
  check(!whole.error || *whole.error == NetError::Kind::Protocol);
  for (const SmtpReply& reply : whole.replies) {
    check(reply.code >= 0 && reply.code <= 999);
    check(!reply.lines.isEmpty());
  }
  check(same(whole, read(bytes, 1, bytes.size() + 1)));
  if (piece > 1) check(same(whole, read(bytes, piece, bytes.size() + 1)));

  // With a small limit, the replies taken are those of the unlimited reading, up to the failure.
  const Outcome small = read(bytes, piece, 64);
  check(small.replies.size() <= whole.replies.size());
  for (qsizetype i = 0; i < small.replies.size(); ++i)
    check(small.replies[i].code == whole.replies[i].code && small.replies[i].lines == whole.replies[i].lines);
  if (!small.error) check(small.replies.size() == whole.replies.size());
  return 0;
}
