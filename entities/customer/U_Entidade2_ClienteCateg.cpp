/*
 * Binds the editors of one customer-category row to the list query and keeps the description in
 * step with the category code. The constructor ties the controls to dsLista, which has no data set
 * until Prepara supplies one, so Prepara has to run before a row is added or edited. Prepara also
 * gives the code field two actions: a search for a category to pick, and an exit step that looks
 * the description up again. The static registration at the end runs the form on a query of its
 * own, in the order open, Prepara, NovoRegistro, Free.
 */
#include "entities/customer/U_Entidade2_ClienteCateg.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/screenregistry.h"

#include <QGridLayout>

namespace zorda::entities {

using zorda::data::DataSetState;
using zorda::framework::TCampoCodigo;

namespace {
QString t(const char* s) { return QString::fromUtf8(s); }
}  // namespace

TF_Entidade2_ClienteCateg::TF_Entidade2_ClienteCateg(TComponent* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_Entidade2_ClienteCateg")) {
  setCaption(QStringLiteral("Categorias do Cliente"));
  resize(520, 150);
  auto* g = new QGridLayout(ClientArea);
  g->addWidget(new TLabel(this, ClientArea, QString(), t("Código")), 0, 0);
  edtCategoria = new TDBEdit(this, ClientArea, QStringLiteral("edtCategoria"));
  edtCategoria->setDataSource(&dsLista);
  edtCategoria->setDataField(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"));
  g->addWidget(edtCategoria, 0, 1);
  sbCategoria = new TSpeedButton(this, ClientArea, QStringLiteral("sbCategoria"), QStringLiteral("..."));
  g->addWidget(sbCategoria, 0, 2);
  txtCategoria = new TDBEdit(this, ClientArea, QStringLiteral("txtCategoria"));
  txtCategoria->setDataSource(&dsLista);
  txtCategoria->setDataField(QStringLiteral("DESCRICAO"));
  // The description is derived from the code by the exit step in Prepara, so the user can neither
  // type in it nor tab to it.
  txtCategoria->setReadOnly(true);
  txtCategoria->setFocusPolicy(Qt::NoFocus);
  g->addWidget(txtCategoria, 0, 3);
  cbPadrao = new TDBCheckBox(this, ClientArea, QStringLiteral("cbPadrao"), t("Categoria Padrão"));
  cbPadrao->setDataSource(&dsLista);
  cbPadrao->setDataField(QStringLiteral("DEFAULT"));
  // The registration below starts new rows with DEFAULT 0, which is the unchecked value here, so
  // the box opens unticked.
  cbPadrao->ValueChecked = QStringLiteral("1");
  cbPadrao->ValueUnchecked = QStringLiteral("0");
  g->addWidget(cbPadrao, 1, 1, 1, 3);
  FirstTabField = edtCategoria;
}

void TF_Entidade2_ClienteCateg::Prepara(zorda::data::Query* Lista, const QVariant& CodigoCliente) {
  // Only the pointer is kept, and the lambdas below read it later through this, so the query has
  // to outlive the use of the form.
  lista_ = Lista;
  cliente_ = CodigoCliente;
  dsLista.setDataSet(Lista);
  // Clearing first lets Prepara be called again without leaving a second binding for the same
  // edit. A std::list does not move its elements, so a reference to one stays valid while it is in
  // the list.
  campos_.clear();
  auto& c = campos_.emplace_back();
  c.DataSet = Lista;
  c.Edit = edtCategoria;
  c.Botao = sbCategoria;
  c.CampoCodigo = QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO");
  c.AbrePesquisa = [this](const QString&, int, int, int) {
    // The customer's code enters as a number: 0 when it is none.
    bool ok = false;
    // " 8501 " becomes 8501, while a null, blank or non-numeric customer becomes 0. With 0 the NOT
    // EXISTS below excludes just the categories stored for customer 0.
    const qlonglong codigo = cliente_.toString().trimmed().toLongLong(&ok);
    return zorda::framework::F_PesquisaGlobal5->Open(
        t("SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", C.DESCRICAO \"Descrição\" FROM ZORDA_VEN.CATEGORIA_PEDIDO C"
          " WHERE C.ATIVA = 1 AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.CATEGORIA_PEDIDO_CLIENTE X"
          " WHERE X.CODIGO_CLIENTE = :C AND X.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO)"),
        {{QStringLiteral("C"), ok ? codigo : 0}}, 1, 2, 3, zorda::framework::pgWordSearch);
  };
  c.Saida = [this] {
    auto& q = *lista_;
    // Leaving the field while the list is only being browsed must not write to the row.
    if (q.state() != DataSetState::Edit && q.state() != DataSetState::Insert)
      return;
    const QVariant codigo = q.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).value();
    // A blank code empties the description without a query. Otherwise the name is read again with
    // the ATIVA = 1 condition, so it follows the code now in the row and not the one loaded with
    // it.
    q.fieldByName(QStringLiteral("DESCRICAO"))
        .setValue(codigo.isNull() || codigo.toString().trimmed().isEmpty()
                      ? QVariant()
                      : zorda::framework::RetornaValor(QStringLiteral("ZORDA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("DESCRICAO"),
                                                       QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QStringLiteral("ATIVA = 1"), codigo));
  };
  c.Liga();
}

namespace {

// Until the customer form's category list opens it: the demo customer's categories, one added.
const zorda::ui::ScreenRegistration registro(
    {QStringLiteral("TF_Entidade2_ClienteCateg"), {QStringLiteral("CODIGO_CLIENTE")}, {QStringLiteral("8501")}, [](const QStringList& k) {
       // The form only points at these two locals, so it is freed before they go out of scope,
       // both on normal return and when NovoRegistro throws.
       zorda::data::Query lista(&zorda::framework::DataModule_Library->Database1);
       zorda::data::UpdateSql escrita;
       // The LEFT JOIN keeps a customer's row even if its category is not found; DESCRICAO is then
       // null. DEFAULT is an SQL keyword, hence the quotes around the column name.
       lista.sql().setText(QStringLiteral(
           "SELECT CC.SEQUENCIAL_CATEGORIA_PEDIDO, CC.CODIGO_CLIENTE, CC.\"DEFAULT\", C.DESCRICAO FROM ZORDA_VEN.CATEGORIA_PEDIDO_CLIENTE CC"
           " LEFT JOIN ZORDA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = CC.SEQUENCIAL_CATEGORIA_PEDIDO"
           " WHERE CC.CODIGO_CLIENTE = :CODIGO_CLIENTE"));
       escrita.insertSql().setText(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO_CLIENTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE,"
                                                  " \"DEFAULT\") VALUES (:SEQUENCIAL_CATEGORIA_PEDIDO, :CODIGO_CLIENTE, :DEFAULT)"));
       // The category is part of the key and can itself be edited, so the WHERE uses the OLD_
       // values: changing category 3 to 5 sets 5 on the row that still holds 3.
       escrita.modifySql().setText(QStringLiteral(
           "UPDATE ZORDA_VEN.CATEGORIA_PEDIDO_CLIENTE SET SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO, \"DEFAULT\" = :DEFAULT"
           " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :OLD_SEQUENCIAL_CATEGORIA_PEDIDO AND CODIGO_CLIENTE = :OLD_CODIGO_CLIENTE"));
       escrita.deleteSql().setText(QStringLiteral("DELETE FROM ZORDA_VEN.CATEGORIA_PEDIDO_CLIENTE WHERE SEQUENCIAL_CATEGORIA_PEDIDO ="
                                                  " :OLD_SEQUENCIAL_CATEGORIA_PEDIDO AND CODIGO_CLIENTE = :OLD_CODIGO_CLIENTE"));
       // The rows come from a join, so changes go through the three statements above, which write
       // the CATEGORIA_PEDIDO_CLIENTE columns and leave DESCRICAO out.
       lista.setCachedUpdates(true);
       lista.setUpdateObject(&escrita);
       lista.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(k[0].toLongLong());
       lista.open();
       const qlonglong cliente = k[0].toLongLong();
       // The form has no control for CODIGO_CLIENTE, so a new row gets it here; the INSERT and the
       // later WHERE clauses depend on it.
       lista.afterInsert = [cliente](zorda::data::DataSet& ds) {
         ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(cliente);
         ds.fieldByName(QStringLiteral("DEFAULT")).setValue(0);
       };
       auto* f = zorda::ui::create<TF_Entidade2_ClienteCateg>(zorda::ui::TApplication::current());
       f->Prepara(&lista, cliente);
       zorda::data::Query* q = &lista;
       try {
         f->NovoRegistro(q);
       } catch (...) {
         // Frees the form before the exception unwinds the query it is bound to, then passes the
         // exception on.
         f->Free();
         throw;
       }
       f->Free();
     }});

}  // namespace

}  // namespace zorda::entities
