// Entry points of the PL/SQL interpreter: compile (cached by text) and execute.
#include "platform/engine/plsql.h"

#include "platform/engine/plsql_exec.h"
#include "platform/engine/plsql_parser.h"

#include <mutex>

namespace ora {

namespace {

// Compiled blocks by text, shared by every session of the process.
class BlockCache {
 public:
  std::shared_ptr<const CompiledBlock> get(const QString& text) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      const auto it = blocks_.constFind(text);
      if (it != blocks_.constEnd()) return *it;
    }
    std::shared_ptr<const CompiledBlock> block = plsql::parseBlock(text);
    std::lock_guard<std::mutex> lock(mutex_);
    // A simple bound: the system's blocks are few; generated texts must not grow the cache forever.
    if (blocks_.size() >= kMaxBlocks) blocks_.clear();
    blocks_.insert(text, block);
    return block;
  }

 private:
  static constexpr int kMaxBlocks = 2000;
  std::mutex mutex_;
  QHash<QString, std::shared_ptr<const CompiledBlock>> blocks_;
};

BlockCache& cache() {
  static BlockCache c;
  return c;
}

}  // namespace

std::shared_ptr<const CompiledBlock> PlsqlInterpreter::compile(const QString& blockText) {
  return cache().get(blockText);
}

QStringList PlsqlInterpreter::parameterNames(const CompiledBlock& block) { return block.hostBinds; }

void PlsqlInterpreter::execute(Session& session, const CompiledBlock& block, BlockBinds& binds) {
  plsql::runBlock(session, block, binds);
}

}  // namespace ora
