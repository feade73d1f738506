/*
 * Holds the C++ routines and row triggers that callers look up by name. Names are folded to upper
 * case when stored and when searched, so case never matters. add() fills both the overload lists
 * find() chooses from and the prefix counts hasPackage() reads.
 */
#include "platform/engine/registry.h"

namespace ora {

Registry& Registry::global() {
  static Registry registry;
  return registry;
}

void Registry::add(Routine routine) {
  ++version_;
  routine.fullName = routine.fullName.toUpper();
  const QString name = routine.fullName;
  auto& list = routines_[name];
  // A later registration with the same argument count replaces the earlier one (tests override).
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->params.size() == routine.params.size()) {
      *it = std::move(routine);
      // Leaves before the prefix counting below, so a replaced overload is not counted twice.
      return;
    }
  }
  list.push_back(std::move(routine));
  int dot = name.lastIndexOf(QLatin1Char('.'));
  // ZORDA.PKG_ZORDA.GET_EMPRESA counts ZORDA.PKG_ZORDA, then ZORDA, so hasPackage() also accepts a
  // bare schema name.
  while (dot > 0) {
    packages_[name.left(dot)] += 1;
    dot = name.lastIndexOf(QLatin1Char('.'), dot - 1);
  }
}

const Routine* Registry::find(const QString& fullName, int argCount) const {
  const auto it = routines_.constFind(fullName.toUpper());
  if (it == routines_.constEnd()) return nullptr;
  const Routine* best = nullptr;
  for (const Routine& r : *it) {
    const int total = static_cast<int>(r.params.size());
    int required = 0;
    for (const RoutineParam& p : r.params) {
      if (!p.hasDefault) ++required;
    }
    if (argCount == total) return &r;
    // Without an exact count, the first registered overload whose defaults cover the gap wins:
    // three parameters, two of them defaulted, accept one argument.
    if (argCount >= required && argCount <= total && !best) best = &r;
  }
  return best;
}

bool Registry::hasName(const QString& fullName) const {
  return routines_.contains(fullName.toUpper());
}

bool Registry::hasPackage(const QString& prefix) const {
  return packages_.contains(prefix.toUpper());
}

void Registry::addRowTrigger(RowTrigger trigger) {
  trigger.table = trigger.table.toUpper();
  trigger.routine = trigger.routine.toUpper();
  for (QString& c : trigger.columns) c = c.toUpper();
  for (RowTrigger& t : rowTriggers_) {
    // One entry per table and routine: registering the pair again replaces its column list.
    if (t.table == trigger.table && t.routine == trigger.routine) {
      t = std::move(trigger);
      return;
    }
  }
  rowTriggers_.push_back(std::move(trigger));
}

std::vector<RowTrigger> Registry::rowTriggers(const QString& schema, const QString& table) const {
  const QString name = schema.toUpper() + QLatin1Char('.') + table.toUpper();
  std::vector<RowTrigger> found;
  for (const RowTrigger& t : rowTriggers_)
    if (t.table == name) found.push_back(t);
  return found;
}

}  // namespace ora
