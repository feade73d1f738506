#include "purchasing/inbound/NotaEntradaGlobais.h"

#include "platform/ui/component.h"

#include <QHash>
#include <QMutex>

namespace zorda::purchasing::inbound {

namespace {

struct Flags {
  bool importandoXML = false;
  bool importacaoMultiCTe = false;
};

QMutex g_mutex;

QHash<const ui::TApplication*, Flags>& flags() {
  static QHash<const ui::TApplication*, Flags> f;
  return f;
}

}  // namespace

bool ImportandoXML() {
  QMutexLocker lock(&g_mutex);
  return flags().value(ui::TApplication::current()).importandoXML;
}

void setImportandoXML(bool valor) {
  QMutexLocker lock(&g_mutex);
  flags()[ui::TApplication::current()].importandoXML = valor;
}

bool ImportacaoMultiCTe() {
  QMutexLocker lock(&g_mutex);
  return flags().value(ui::TApplication::current()).importacaoMultiCTe;
}

void setImportacaoMultiCTe(bool valor) {
  QMutexLocker lock(&g_mutex);
  flags()[ui::TApplication::current()].importacaoMultiCTe = valor;
}

}  // namespace zorda::purchasing::inbound
