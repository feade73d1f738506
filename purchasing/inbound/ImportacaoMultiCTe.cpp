// The inbound list as the freight platform's CT-e import runs it, unseen: registered with the
// supplier-XML import while this library is loaded.

#include "purchasing/inbound/NotaEntradaGlobais.h"
#include "purchasing/inbound/U_Nota_Entrada_Novo.h"
#include "purchasing/xmlimport/ImportacaoMultiCTe.h"

namespace zorda::purchasing::inbound {

namespace {

void comListaOculta(TComponent* owner, const std::function<void()>& importa) {
  auto* lista = zorda::ui::create<TF_Nota_Entrada_Novo>(owner);
  F_Nota_Entrada_Novo = lista;
  struct Libera {
    TF_Nota_Entrada_Novo* lista;
    ~Libera() {
      setImportacaoMultiCTe(false);
      lista->Free();
    }
  } libera{lista};
  lista->FormShow(lista);
  setImportacaoMultiCTe(true);
  importa();
}

const struct Registro {
  Registro() { xmlimport::RegistraListaNotasEntradaOculta(xmlimport::ListaNotasEntradaOculta(comListaOculta)); }
  ~Registro() { xmlimport::RegistraListaNotasEntradaOculta(std::nullopt); }
} registro;

}  // namespace

}  // namespace zorda::purchasing::inbound
