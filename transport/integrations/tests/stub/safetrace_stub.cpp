// The traceability provider's library as the tests see it: envioXML records its four arguments, byte
// for byte, as files call<N>.url, call<N>.xml, call<N>.user and call<N>.password in the folder named
// by ZORDA_SAFETRACE_STUB_DIR, and answers line N of answers.txt there (the last line once the lines
// run out; "OK" without the file). It is loaded and unloaded around every call, so the call count is
// kept in the folder too.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string folder() {
  const char* d = std::getenv("ZORDA_SAFETRACE_STUB_DIR");
  return d ? d : ".";
}

std::string readFile(const std::string& path) {
  std::string out;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    std::fclose(f);
  }
  return out;
}

void writeFile(const std::string& path, const std::string& bytes) {
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
}

std::string answer;

}  // namespace

extern "C" __attribute__((visibility("default"))) const char* envioXML(const char* url, const char* xml,
                                                                       const char* user, const char* password) {
  const std::string dir = folder();
  const int n = std::atoi(readFile(dir + "/count").c_str()) + 1;
  writeFile(dir + "/count", std::to_string(n));
  const std::string call = dir + "/call" + std::to_string(n);
  writeFile(call + ".url", url);
  writeFile(call + ".xml", xml);
  writeFile(call + ".user", user);
  writeFile(call + ".password", password);

  std::vector<std::string> lines;
  const std::string script = readFile(dir + "/answers.txt");
  size_t start = 0;
  while (start < script.size()) {
    size_t end = script.find('\n', start);
    if (end == std::string::npos) end = script.size();
    lines.push_back(script.substr(start, end - start));
    start = end + 1;
  }
  answer = lines.empty() ? std::string("OK") : lines[std::min<size_t>(size_t(n - 1), lines.size() - 1)];
  return answer.c_str();
}
