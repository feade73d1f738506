/*
 * Edits one piece of information a supplier holds for a customer: supplier, type and value. The
 * constructor builds the controls on dsLista, but they have no data until Prepara gives them a
 * query, which must happen before the form is shown. Supplier and type use the common code field
 * helper; the value has its own search because its list depends on the row's type. Both the search
 * and leaving the field end in edtValorExit, which fills the description and may refuse the value.
 * The registration at the end opens the form on a query of its own.
 */
#include "entities/customer/U_Entidade2_Cliente_Informacao.h"

#include "entities/master/ControlesDados.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QGridLayout>

namespace zorda::entities {

using zorda::data::DataSetState;
using zorda::framework::TCampoCodigo;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TF_Entidade2_Cliente_Informacao::TF_Entidade2_Cliente_Informacao(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Entidade2_Cliente_Informacao")) {
  setCaption(t("Cliente Informações"));
  resize(560, 180);
  auto* g = new QGridLayout(ClientArea);
  // Builds one row: caption, code edit, search button and read-only description. The control
  // pointers are taken by reference because the controls are created here and assigned to the
  // form's members.
  const auto linha = [&](int l, const char* rotulo, TDBEdit*& e, const char* nome, const char* campo, TSpeedButton*& b, const char* botao,
                         TDBEdit*& d, const char* nomeDescricao, const char* descricao) {
    g->addWidget(new TLabel(this, ClientArea, QString(), t(rotulo)), l, 0);
    e = new TDBEdit(this, ClientArea, QLatin1String(nome));
    e->setDataSource(&dsLista);
    e->setDataField(QLatin1String(campo));
    g->addWidget(e, l, 1);
    b = new TSpeedButton(this, ClientArea, QLatin1String(botao), QStringLiteral("..."));
    g->addWidget(b, l, 2);
    d = new TDBEdit(this, ClientArea, QLatin1String(nomeDescricao));
    d->setDataSource(&dsLista);
    d->setDataField(QLatin1String(descricao));
    d->setReadOnly(true);
    d->setFocusPolicy(Qt::NoFocus);
    g->addWidget(d, l, 3);
  };
  linha(0, "Código Fornecedor", edtFornecedor, "edtFornecedor", "CODIGO_FORNECEDOR", sbFornecedor, "sbFornecedor", txtFornecedor,
        "txtFornecedor", "RAZAO_SOCIAL");
  linha(1, "Tipo Informação", edtTipo, "edtTipo", "ID_TIPO_INFORMACAO", sbTipo, "sbTipo", txtTipo, "txtTipo", "DESCRICAO");
  linha(2, "Valor", edtValor, "edtValor", "VALOR", sbValor, "sbValor", txtValor, "txtValor", "DESCRICAO_VALOR");
  FirstTabField = edtFornecedor;
}

// Links the form to the caller's query. Only the pointer is kept, so the query must outlive the
// form's use of it.
void TF_Entidade2_Cliente_Informacao::Prepara(zorda::data::Query* Lista) {
  lista_ = Lista;
  dsLista.setDataSet(Lista);
  // Emptied first, so that a second call does not keep fields tied to the previous query.
  campos_.clear();
  const auto codigo = [&](TDBEdit* e, TSpeedButton* b, const char* campo, const char* descricao, const char* sql, const char* tabela,
                          const char* coluna, const char* chave) {
    // A reference to the element inside campos_, so Liga() links the stored field and not a
    // temporary copy.
    TCampoCodigo& c = campos_.emplace_back();
    c.DataSet = Lista;
    c.Edit = e;
    c.Botao = b;
    c.CampoCodigo = QLatin1String(campo);
    c.CampoDescricao = QLatin1String(descricao);
    c.Dialogo = TCampoCodigo::TDialogo::Pesquisa;
    c.WordSearch = true;
    // The code is the first column in both searches below, so a new SELECT must keep that order.
    c.ResultField = 1;
    c.Sql = t(sql);
    c.Tabela = QLatin1String(tabela);
    c.ColunaDescricao = QLatin1String(coluna);
    c.ColunaChave = QLatin1String(chave);
    // Comes last, once the field has its dataset, controls and SQL.
    c.Liga();
  };
  codigo(edtFornecedor, sbFornecedor, "CODIGO_FORNECEDOR", "RAZAO_SOCIAL",
         "SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM ZORDA_MAT.FORNECEDOR WHERE RAZAO_SOCIAL LIKE :wordsearch"
         " ORDER BY RAZAO_SOCIAL",
         "ZORDA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR");
  codigo(edtTipo, sbTipo, "ID_TIPO_INFORMACAO", "DESCRICAO",
         "SELECT ID_TIPO_INFORMACAO \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_FIN.TIPO_INFORMACAO WHERE DESCRICAO LIKE :wordsearch"
         " ORDER BY DESCRICAO",
         "ZORDA_FIN.TIPO_INFORMACAO", "DESCRICAO", "ID_TIPO_INFORMACAO");
  // The values listed for the row's type.
  sbValor->OnClick = [this](TComponent*) {
    auto& p = *zorda::framework::F_PesquisaGlobal;
    p.Query.close();
    p.Query.sql().setText(t("SELECT VALOR \"Valor\", DESCRICAO \"Descrição\" FROM ZORDA_FIN.TIPO_INFORMACAO_VALOR"
                            " WHERE ID_TIPO_INFORMACAO = :TIPO AND DESCRICAO LIKE :wordsearch ORDER BY DESCRICAO"));
    // The type is read at each click, so the search follows the type the row has at that moment.
    p.Query.paramByName(QStringLiteral("TIPO")).setValue(lista_->fieldByName(QStringLiteral("ID_TIPO_INFORMACAO")).value());
    p.ResultField = 1;
    p.WordSearch = true;
    TCampoCodigo::Foca(edtValor);
    const QVariant v = p.Open();
    // Nothing was chosen: the value and its description stay as they were.
    if (!v.isValid() || v.isNull())
      return;
    TCampoCodigo::Escreve(*lista_, QStringLiteral("VALOR"), v);
    // The field was written by code, without leaving the edit, so the description and the check
    // are run here. A chosen value is checked like a typed one.
    edtValorExit(edtValor);
  };
  edtValor->OnKeyDown = [this](TComponent*, int& Key, Qt::KeyboardModifiers) {
    // The key is zeroed so that it is not handled a second time; with the button disabled it
    // passes through.
    if (Key == 114 && sbValor->isEnabled()) {
      Key = 0;
      sbValor->Click();
    }
  };
  edtValor->OnExit = [this](TComponent* s) { edtValorExit(s); };
}

void TF_Entidade2_Cliente_Informacao::FormShow(TComponent* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  // An existing row changes only its value.
  const bool nova = lista_ && lista_->state() == DataSetState::Insert;
  for (QWidget* w : std::initializer_list<QWidget*>{edtFornecedor, sbFornecedor, edtTipo, sbTipo})
    w->setEnabled(nova);
  // Focus goes to the first control that is enabled: the supplier on a new row, the value on an
  // existing one.
  TCampoCodigo::Foca(nova ? static_cast<QWidget*>(edtFornecedor) : edtValor);
}

// Refreshes the value's description and refuses a value its type does not allow. It reads the
// dataset and not the edit, so the value must already be in the field.
void TF_Entidade2_Cliente_Informacao::edtValorExit(TComponent*) {
  auto& q = *lista_;
  // With the row not being edited there is nothing to check, and setting the description would
  // fail.
  if (q.state() != DataSetState::Edit && q.state() != DataSetState::Insert)
    return;
  const QVariant tipo = q.fieldByName(QStringLiteral("ID_TIPO_INFORMACAO")).value();
  const QVariant valor = q.fieldByName(QStringLiteral("VALOR")).value();
  zorda::data::Query v(&zorda::framework::DataModule_Library->Database1);
  v.sql().setText(QStringLiteral("SELECT DESCRICAO FROM ZORDA_FIN.TIPO_INFORMACAO_VALOR WHERE ID_TIPO_INFORMACAO = :TIPO AND VALOR = :VALOR"));
  v.paramByName(QStringLiteral("TIPO")).setValue(tipo);
  v.paramByName(QStringLiteral("VALOR")).setValue(valor);
  v.open();
  const bool listado = !v.isEmpty();
  // A value that is not listed gets a null description, which removes the one left by the previous
  // value.
  const QVariant descricao = listado ? v.field(0).value() : QVariant();
  // Written only when different, so leaving the field without a change does not touch the row.
  if (q.fieldByName(QStringLiteral("DESCRICAO_VALOR")).value() != descricao)
    q.fieldByName(QStringLiteral("DESCRICAO_VALOR")).setValue(descricao);
  // A listed value is good for any type, and without a type there is no restriction to look up.
  if (listado || tipo.isNull())
    return;
  // RESTRICAO_VALOR 1 limits the type to its listed values. If the list has A and B, typing C
  // clears the description, shows the message and aborts; for a type with another setting, C is
  // kept without a description.
  if (zorda::framework::RetornaValor(QStringLiteral("ZORDA_FIN.TIPO_INFORMACAO"), QStringLiteral("RESTRICAO_VALOR"),
                                     QStringLiteral("ID_TIPO_INFORMACAO"), QString(), tipo)
          .toInt() == 1) {
    MessageDlg(t("Valor inválido para este tipo de informação !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    TCampoCodigo::Foca(edtValor);
    // Ends by exception, so the code that called this handler stops as well, with no further
    // message.
    Abort();
  }
}

namespace {

// Until the customer form's information list opens it: a piece of information of the demo customer,
// a new one unless its key is given.
const zorda::ui::ScreenRegistration registro(
    {QStringLiteral("TF_Entidade2_Cliente_Informacao"),
     {QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("ID_CLIENTE_FORNECEDOR")},
     {QStringLiteral("8501"), QString()},
     [](const QStringList& k) {
       // The keys come in the order of the names above: the customer, then the information's own
       // key.
       const qlonglong cliente = k[0].toLongLong();
       zorda::data::Query lista(&zorda::framework::DataModule_Library->Database1);
       zorda::data::UpdateSql escrita;
       // The supplier, type and value descriptions are joined for display. The statements below
       // write only the columns of CLIENTE_FORNECEDOR, as an update cannot go through the join.
       lista.sql().setText(QStringLiteral(
           "SELECT I.ID_CLIENTE_FORNECEDOR, I.CODIGO_CLIENTE, I.CODIGO_FORNECEDOR, I.ID_TIPO_INFORMACAO, I.VALOR, TI.DESCRICAO,"
           " F.RAZAO_SOCIAL, TV.DESCRICAO DESCRICAO_VALOR FROM ZORDA_FIN.CLIENTE_FORNECEDOR I"
           " LEFT JOIN ZORDA_FIN.TIPO_INFORMACAO TI ON TI.ID_TIPO_INFORMACAO = I.ID_TIPO_INFORMACAO"
           " LEFT JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = I.CODIGO_FORNECEDOR"
           " LEFT JOIN ZORDA_FIN.TIPO_INFORMACAO_VALOR TV ON TV.ID_TIPO_INFORMACAO = I.ID_TIPO_INFORMACAO AND TV.VALOR = I.VALOR"
           " WHERE I.CODIGO_CLIENTE = :CODIGO_CLIENTE"));
       escrita.insertSql().setText(QStringLiteral(
           "INSERT INTO ZORDA_FIN.CLIENTE_FORNECEDOR (ID_CLIENTE_FORNECEDOR, CODIGO_CLIENTE, CODIGO_FORNECEDOR, ID_TIPO_INFORMACAO, VALOR)"
           " VALUES (:ID_CLIENTE_FORNECEDOR, :CODIGO_CLIENTE, :CODIGO_FORNECEDOR, :ID_TIPO_INFORMACAO, :VALOR)"));
       // The row is found by its loaded key, which the SET leaves alone.
       escrita.modifySql().setText(QStringLiteral(
           "UPDATE ZORDA_FIN.CLIENTE_FORNECEDOR SET CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR, ID_TIPO_INFORMACAO = :ID_TIPO_INFORMACAO,"
           " VALOR = :VALOR WHERE ID_CLIENTE_FORNECEDOR = :OLD_ID_CLIENTE_FORNECEDOR"));
       escrita.deleteSql().setText(
           QStringLiteral("DELETE FROM ZORDA_FIN.CLIENTE_FORNECEDOR WHERE ID_CLIENTE_FORNECEDOR = :OLD_ID_CLIENTE_FORNECEDOR"));
       lista.setCachedUpdates(true);
       lista.setUpdateObject(&escrita);
       lista.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(cliente);
       lista.open();
       // Fills what the user does not type: the customer, and a key taken from the sequence.
       // Without them the INSERT would have no value for either column.
       lista.afterInsert = [cliente](zorda::data::DataSet& ds) {
         ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(cliente);
         ds.fieldByName(QStringLiteral("ID_CLIENTE_FORNECEDOR"))
             .setValue(zorda::framework::ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_CLIENTE_FORNECEDOR")));
       };
       // The form keeps a pointer to lista, and lista uses escrita to write. Both are locals of
       // this function, so the form must not touch its data after the function returns.
       auto* f = zorda::ui::create<TF_Entidade2_Cliente_Informacao>(zorda::ui::TApplication::current());
       f->Prepara(&lista);
       EditaOuInclui(f, lista, QStringLiteral("ID_CLIENTE_FORNECEDOR"), k[1]);
     }});

}  // namespace

}  // namespace zorda::entities
