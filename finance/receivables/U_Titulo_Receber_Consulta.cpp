#include "finance/receivables/U_Titulo_Receber_Consulta.h"

#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "framework/globallib/ControlesTela.h"
#include "sales/returns/TituloReceberConsulta.h"

namespace zorda::finance::receivables {

void AbreTituloReceberSomenteLeitura(zorda::ui::TComponent* owner, double codigoEmpresa, double sequencialTituloReceber) {
  TF_Titulo_Receber_Novo::comLista(owner, [&](TF_Titulo_Receber_Novo& lista) {
    lista.abreTitulos(static_cast<long long>(codigoEmpresa), sequencialTituloReceber);
    TF_Titulo_Receber_Novo_Detalhe* ed = lista.editor();
    HabilitaControles(ed, false);
    ed->B_Sair->setEnabled(true);
    ed->Novo1->Visible = false;
    ed->Grava1->Visible = false;
    ed->b_parcela->setVisible(false);
    ed->RG_Origem->setReadOnly(true);
    // Leaving a read-only view writes nothing: whatever the editor's show put into the row is given
    // up before its close could offer to save it.
    const zorda::ui::TCloseEvent fecha = ed->OnClose;
    ed->OnClose = [ed, fecha](zorda::ui::TComponent* s, zorda::ui::TCloseAction& a) {
      if (zorda::data::Query* t = ed->MainTable; t && (t->state() == zorda::data::DataSetState::Edit || t->state() == zorda::data::DataSetState::Insert))
        t->cancel();
      if (fecha)
        fecha(s, a);
    };
    struct Devolve {
      TF_Titulo_Receber_Novo_Detalhe* ed;
      zorda::ui::TCloseEvent fecha;
      ~Devolve() { ed->OnClose = fecha; }
    } devolve{ed, fecha};
    lista.B_AlteraClick(lista.B_Altera);
  });
}

void InstalaTituloReceberConsulta(bool instala) {
  zorda::sales::returns::abreTituloReceberConsulta =
      instala ? zorda::sales::returns::AberturaTituloReceberConsulta(&AbreTituloReceberSomenteLeitura) : nullptr;
}

}  // namespace zorda::finance::receivables
