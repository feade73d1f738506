// libFuzzer target: any bytes a peer sends give the answer reader a complete answer, an answer cut
// short or a protocol error, never a crash, a hang or an exception; the same bytes fed whole or in
// pieces give the same status, headers and body; a body framed by Content-Length is never longer
// than declared.
#include "platform/net/httpwire.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

#define check(ok)                                                             \
  do {                                                                        \
    if (!(ok)) {                                                              \
      fprintf(stderr, "fuzz_http_response.cpp:%d: check failed\n", __LINE__); \
      abort();                                                                \
    }                                                                         \
  } while (0)

struct Outcome {
  zorda::net::HttpResponseReader::State state;
  bool complete;
  int status;
  zorda::net::HeaderList headers;
  QByteArray body;
};

Outcome read(const QByteArray& bytes, bool head, int piece) {
  zorda::net::HttpResponseReader reader(head);
  QByteArray body;
  for (qsizetype at = 0; at < bytes.size(); at += piece) body += reader.feed(bytes.mid(at, piece));
  const auto declared = reader.declaredLength();
  if (declared) check(body.size() <= *declared);
  const bool complete = reader.finish();
  if (reader.headersComplete()) check(reader.status() >= 200 && reader.status() <= 999);
  return {reader.state(), complete, reader.status(), reader.headers(), body};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool head = data[0] & 1;
  const int piece = 1 + (data[0] >> 1) % 17;
  const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
  const Outcome whole = read(bytes, head, int(bytes.size()) + 1);
  const Outcome pieces = read(bytes, head, piece);
  check(whole.state == pieces.state);
  check(whole.complete == pieces.complete);
  if (whole.complete) {
    check(whole.status == pieces.status);
    check(whole.headers == pieces.headers);
    check(whole.body == pieces.body);
  }
  return 0;
}
