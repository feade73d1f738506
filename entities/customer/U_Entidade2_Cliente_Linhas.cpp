// The customer form's preferences per product line: the oldest goods accepted per line and the SIF
// codes refused for it (cut to 250 characters in the list), edited one line at a time.

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/customer/U_Entidade2_ClienteLinha.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/dataerror.h"
#include "platform/ui/menus.h"
#include "platform/ui/messages.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::Query;

namespace {
// The literals are UTF-8, so accented captions must be converted as such.
QString t(const char* s) { return QString::fromUtf8(s); }
}  // namespace

// The sheet's controls are made and wired inside addContents blocks, which may run later than this
// method, while the query and its statements are set up at once. The first block must come before
// the second, since the handlers set there need the buttons and the grid made in the first.
void TF_Entidade2_Cliente::criaLinhas() {
  Linhas->addContents([this] {
  auto* v = new QVBoxLayout(Linhas);
  DBGrid_Linha = new TDBGrid(this, Linhas, QStringLiteral("DBGrid_Linha"));
  DBGrid_Linha->ReadOnly = true;
  DBGrid_Linha->setColumns({readOnlyColumn("CODIGO_LINHA", "Linha", 70), readOnlyColumn("DESCRICAO", "Descrição", 200),
                            readOnlyColumn("LIMITE_DATA_PRODUCAO", "Dias Máximo Produção Aceito", 150),
                            readOnlyColumn("SIF_BLOQUEADO", "SIFs não permitidos", 250)});
  DBGrid_Linha->setDataSource(&DS_Cliente_Linha);
  v->addWidget(DBGrid_Linha, 1);
  auto* h = new QHBoxLayout();
  B_Adiciona_linha = new TSpeedButton(this, Linhas, QStringLiteral("B_Adiciona_linha"), QStringLiteral("Adiciona"));
  b_modifica_linha = new TSpeedButton(this, Linhas, QStringLiteral("b_modifica_linha"), QStringLiteral("Modifica"));
  B_Exclui_Linha = new TSpeedButton(this, Linhas, QStringLiteral("B_Exclui_Linha"), QStringLiteral("Exclui"));
  for (TSpeedButton* b : std::initializer_list<TSpeedButton*>{B_Adiciona_linha, b_modifica_linha, B_Exclui_Linha})
    h->addWidget(b);
  h->addStretch();
  v->addLayout(h);
  });

  Q_Cliente_Linha.setConnection(&DataModule_Library->Database1);
  // The left join keeps a preference on screen even when its product line no longer exists;
  // CODIGO_LINHA and DESCRICAO are then empty.
  Q_Cliente_Linha.sql().setText(QStringLiteral(
      "SELECT /*PRG#4358*/ LC.ID_LINHA_CLIENTE, LC.SEQUENCIAL_LINHA, LC.CODIGO_CLIENTE, LC.LIMITE_DATA_PRODUCAO, L.CODIGO_LINHA,"
      " L.DESCRICAO, SUBSTR(ZORDA_FIN.PKG_CLIENTE.SIF_BLOQUEADO(LC.ID_LINHA_CLIENTE), 1, 250) SIF_BLOQUEADO"
      " FROM ZORDA_VEN.LINHA_CLIENTE LC LEFT JOIN ZORDA_VEN.LINHA L ON L.SEQUENCIAL_LINHA = LC.SEQUENCIAL_LINHA"
      " WHERE LC.CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY L.CODIGO_LINHA"));
  // Posted rows stay in memory until applyUpdates sends them through Upd_Cliente_Linha.
  Q_Cliente_Linha.setCachedUpdates(true);
  Q_Cliente_Linha.setUpdateObject(&Upd_Cliente_Linha);
  Upd_Cliente_Linha.insertSql().setText(QStringLiteral(
      "INSERT /*PRG#4358*/ INTO ZORDA_VEN.LINHA_CLIENTE (ID_LINHA_CLIENTE, SEQUENCIAL_LINHA, CODIGO_CLIENTE, LIMITE_DATA_PRODUCAO)"
      " VALUES (:ID_LINHA_CLIENTE, :SEQUENCIAL_LINHA, :CODIGO_CLIENTE, :LIMITE_DATA_PRODUCAO)"));
  // OLD_ carries the key as it was read, so the row is found even if the key itself changes.
  Upd_Cliente_Linha.modifySql().setText(QStringLiteral(
      "UPDATE /*PRG#4358*/ ZORDA_VEN.LINHA_CLIENTE SET ID_LINHA_CLIENTE = :ID_LINHA_CLIENTE, SEQUENCIAL_LINHA = :SEQUENCIAL_LINHA,"
      " CODIGO_CLIENTE = :CODIGO_CLIENTE, LIMITE_DATA_PRODUCAO = :LIMITE_DATA_PRODUCAO WHERE ID_LINHA_CLIENTE = :OLD_ID_LINHA_CLIENTE"));
  Upd_Cliente_Linha.deleteSql().setText(
      QStringLiteral("DELETE /*PRG#4358*/ FROM ZORDA_VEN.LINHA_CLIENTE WHERE ID_LINHA_CLIENTE = :OLD_ID_LINHA_CLIENTE"));
  // A new row gets its key from the sequence at once, and the code of the customer now on the
  // form.
  Q_Cliente_Linha.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_LINHA_CLIENTE")).setValue(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_LINHA_CLIENTE")));
    ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
  };
  // Users work with CODIGO_LINHA but the table stores SEQUENCIAL_LINHA, so the code is translated
  // before the post. A lookup that finds nothing leaves SEQUENCIAL_LINHA as it was.
  Q_Cliente_Linha.beforePost = [](DataSet& ds) {
    const QVariant seq = RetornaValor(QStringLiteral("ZORDA_VEN.LINHA"), QStringLiteral("sequencial_linha"), QStringLiteral("Codigo_linha"),
                                      QString(), ds.fieldByName(QStringLiteral("CODIGO_LINHA")).value());
    if (seq.isValid() && !seq.isNull())
      ds.fieldByName(QStringLiteral("SEQUENCIAL_LINHA")).setValue(seq);
  };
  // Saves the customer first if it is being edited. A silent abort from that save is swallowed and
  // the line editor still opens; any other error stops here.
  const auto editaLinha = [this](bool novo) {
    if (editando()) {
      try {
        GravaDados();
      } catch (...) {
        if (!zorda::ui::isSilentAbort(std::current_exception()))
          throw;
      }
    }
    // Made without an owner, so the Free below is what releases it, whether the edit succeeded or
    // threw.
    auto* e = zorda::ui::create<TF_Entidade2_ClienteLinha>(nullptr);
    e->Prepara(&Q_Cliente_Linha, qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    Query* q = &Q_Cliente_Linha;
    // What failed inside the editor is shown; the list is read again either way, so a failed save
    // never looks saved.
    std::exception_ptr falha;
    try {
      if (novo)
        e->NovoRegistro(q);
      else
        e->AlteraRegistro(q);
    } catch (...) {
      falha = std::current_exception();
    }
    e->Free();
    abreLista(Q_Cliente_Linha, "CODIGO_CLIENTE", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    if (falha)
      TApplication::current()->HandleException(this, falha);
  };
  // editaLinha is copied into the handlers because the local lambda ends with criaLinhas.
  Linhas->addContents([this, editaLinha] {
  B_Adiciona_linha->OnClick = [this, editaLinha](TComponent*) {
    if (B_Adiciona_linha->isEnabled())
      editaLinha(true);
  };
  b_modifica_linha->OnClick = [this, editaLinha](TComponent*) {
    if (b_modifica_linha->isEnabled() && Q_Cliente_Linha.isActive() && !Q_Cliente_Linha.isEmpty())
      editaLinha(false);
  };
  B_Exclui_Linha->OnClick = [this](TComponent*) {
    if (!B_Exclui_Linha->isEnabled() || !Q_Cliente_Linha.isActive() || Q_Cliente_Linha.isEmpty())
      return;
    if (MessageDlg(t("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
      return;
    // deleteRecord marks the row in the cache, applyUpdates runs the DELETE, and commitUpdates
    // then empties the cache's change log; the order matters.
    Q_Cliente_Linha.deleteRecord();
    Q_Cliente_Linha.applyUpdates();
    Q_Cliente_Linha.commitUpdates();
  };
  // Going through Click keeps the button's own tests for enabled and for an empty list.
  DBGrid_Linha->OnDblClick = [this](TComponent*) { b_modifica_linha->Click(); };
  DBGrid_Linha->OnTitleClick = [this](TComponent*, int c) { OrdenaGridPorColuna(DBGrid_Linha, c); };
  });
}

}  // namespace zorda::entities
