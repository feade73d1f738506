/*
 * Builds and runs the supplier screen: one row of ZORDA_MAT.FORNECEDOR, found by entity id, with
 * the child lists that hang from it. The constructor writes the SQL, attaches the dataset events
 * and then creates the controls; FormCreate and FormShow open the data and set what is visible or
 * enabled. A save goes through GravaDados, which copies the master entity's data into the row, and
 * posting runs antesDeGravar, where a refusal ends in a silent abort. Buttons that add child rows
 * first pass GuardaBotaoAba, because those rows need a supplier already written. The queries share
 * one connection, so a commit made for one list also commits the work open for the others.
 */
#include "entities/supplier/U_Entidade2_Fornecedor.h"

#include "entities/master/U_Entidade2_Detalhe.h"
#include "entities/supplier/U_Entidade2_Fornecedor_ContasBancarias.h"
#include "entities/supplier/U_Entidade2_Fornecedor_Conta_Categoria.h"
#include "entities/supplier/U_Entidade2_Fornecedor_Grupo.h"
#include "entities/supplier/U_Entidade2_Fornecedor_Material.h"
#include "entities/supplier/U_Entidade2_Fornecedor_Ocorrencia.h"
#include "entities/supplier/U_Entidade2_FornecedorArmazemDetalhe.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/C_DetailGrid5.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/globallib/ControlesTela.h"
#include "platform/data/dataerror.h"
#include "platform/ui/dbgridexits.h"
#include "platform/ui/menus.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QGridLayout>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QTimer>

#include <utility>
#include <QVBoxLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Query;

// Points to the form in use. The factory below sets it, and the destructor clears it only when it
// still points to the form being destroyed.
LibraryGlobal<TF_Entidade2_Fornecedor> F_Entidade2_Fornecedor;
// A one-time hook: FormShow takes it out and runs it on the next turn of the event loop. It has to
// be set before the form is opened, and the next opening starts without it.
std::function<void(TF_Entidade2_Fornecedor&)> TF_Entidade2_Fornecedor::AoMostrar;

namespace {

// For texts with accents: the source literals are UTF-8, and QLatin1String would turn each
// accented letter into two wrong characters. Plain ASCII names can go through QLatin1String.
QString t(const char* s) { return QString::fromUtf8(s); }

// The columns the row's statements write: the master data copied at every save, then the ones this
// form edits. CODIGO_FORNECEDOR and ID_ENTIDADE are written on insert only.
const char* const kMestre[] = {"TIPO_PESSOA", "CGC", "INSCRICAO_ESTADUAL", "RAZAO_SOCIAL", "NOME_FANTASIA", "CEP", "ENDERECO",
                               "NUMERO", "BAIRRO", "CIDADE", "UF", "CAIXA_POSTAL", "E_MAIL", "FONE", "FAX"};
// A column added here enters the SELECT, the INSERT and the UPDATE together, because the three are
// built from this list. The name serves both as column and as parameter, so it must match the
// table exactly. ORGAO_SANITARIO is the one entry the SELECT handles apart.
const char* const kEditadas[] = {
    "NOME_VENDEDOR", "CGC_MATRIZ", "CODIGO_BANCO", "CODIGO_AGENCIA", "DIGITO_AGENCIA", "CONTA_CORRENTE_FORNECEDOR",
    "DIGITO_CONTA_CORRENTE", "TIPO_CONTA", "FORMA_LANCAMENTO", "TIPO_CHAVE", "CHAVE_PIX", "FORMA_ENVIO_COTACAO",
    "ID_LAYOUT_ORDEM_COMPRA", "ID_TIPO_FORNECEDOR", "SITUACAO", "TIPO_FORNECEDOR", "SUJEITO_PRAZO_FIXO_VECTO",
    "ORGAO_EMISSOR_RG", "NUMERO_INSCRICAO_INSS", "CBO", "ORGAO_SANITARIO", "SIF", "FORMA_RECEPCAO_PROD_MAT",
    "ID_LAYOUT_ARQUIVO_EXP_REC", "ID_LAYOUT_ETIQUETA_TERCEIROS", "FORMA_CALCULO_DIFAL", "SUJEITO_RETENCAO_IVA",
    "LIMINAR_EXCLUIR_ICMS_BASE_PIS", "PREVIDENCIA_SOBRE_RECEITA_BRU", "NATUREZA_ESTABELECIMENTO", "PRECO_JUSTO", "QUALIDADE",
    "PONTUALIDADE", "ATENDIMENTO", "CHEQUE_DEVOLVIDO", "CHEQUE_ROUBADO", "PROTESTO", "ACAO_JUDICIAL", "PONTUALIDADE_PAGTOS",
    "BALANCO_ATUAL", "BALANCO_ULTIMO", "BALANCO_PENULTIMO", "CODIGO_CONTA_CONTABIL", "ID_HISTORICO"};

// Builds the SELECT from the two column lists, so what is read and what is written stay in step.
// The four columns named here are read without being part of those lists: two are written on
// insert, and INDICE_DESEMPENHO and CODIGO_EMPENHO are just shown or joined on.
QString selecionaFornecedor() {
  QStringList cols{QStringLiteral("F.CODIGO_FORNECEDOR"), QStringLiteral("F.ID_ENTIDADE"), QStringLiteral("F.INDICE_DESEMPENHO"),
                   QStringLiteral("F.CODIGO_EMPENHO")};
  for (const char* c : kMestre)
    cols << QStringLiteral("F.") + QLatin1String(c);
  // ORGAO_SANITARIO is left out of the plain columns because the statement below computes it under
  // the same name; listing it twice would give the result two columns called the same.
  for (const char* c : kEditadas)
    if (QLatin1String(c) != QLatin1String("ORGAO_SANITARIO"))
      cols << QStringLiteral("F.") + QLatin1String(c);
  // The lookups are LEFT JOINs, so a supplier without account, bank or layout still returns its
  // row. The computed sanitary body fills a gap: with TIPO_FORNECEDOR 'P', a SIF number and no
  // body stored, the row arrives with 'SIF'. As the column is also in the UPDATE list, the next
  // save stores that value. The joined descriptions are display fields that the statements do not
  // write.
  return QStringLiteral(
             "SELECT %1,\n"
             "       NVL(F.ORGAO_SANITARIO, CASE WHEN F.TIPO_FORNECEDOR = 'P' AND F.SIF IS NOT NULL THEN 'SIF' END) ORGAO_SANITARIO,\n"
             "       CC.CONTA, CC.DESCRICAO DESCRICAO_CONTA, H.CODIGO_HISTORICO, H.DESCRICAO DESCRICAO_HISTORICO,\n"
             "       EM.DESCRICAO DESCRICAO_EMPENHO, LO.DESCRICAO LAYOUT_ORDEM_COMPRA, TF.CODIGO_TIPO_FORNECEDOR, TF.DESCRICAO,\n"
             "       B.NOME DESCRICAO_BANCO, LA.DESCRICAO DESCRICAO_MODELO_ARQUIVO, LE.DESCRICAO DESCRICAO_MODELO_ETIQUETA,\n"
             "       CASE F.FORMA_RECEPCAO_PROD_MAT\n"
             "         WHEN '0' THEN 'Recepcionar pela Etiqueta do Fornecedor usando dados do arquivo'\n"
             "         WHEN '1' THEN 'Recepcionar pela Etiqueta do Fornecedor usando dados do codbar'\n"
             "         WHEN '2' THEN 'Recepcionar com Etiqueta Própria e completar dados'\n"
             "         WHEN '3' THEN 'Recepcionar com Etiqueta Própria manualmente'\n"
             "         WHEN '4' THEN 'Gerar Etiquetas Automaticamente usando dados do arquivo'\n"
             "         ELSE 'Sem Regra Definida' END DESC_FORMA_RECEPCAO_PROD_MAT\n"
             "  FROM ZORDA_MAT.FORNECEDOR F\n"
             "  LEFT JOIN ZORDA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = F.CODIGO_CONTA_CONTABIL\n"
             "  LEFT JOIN ZORDA_FIS.HISTORICO H ON H.ID_HISTORICO = F.ID_HISTORICO\n"
             "  LEFT JOIN ZORDA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = F.CODIGO_EMPENHO\n"
             "  LEFT JOIN ZORDA_MAT.LAYOUT_ORDEM_COMPRA LO ON LO.ID_LAYOUT_ORDEM_COMPRA = F.ID_LAYOUT_ORDEM_COMPRA\n"
             "  LEFT JOIN ZORDA_MAT.TIPO_FORNECEDOR TF ON TF.ID_TIPO_FORNECEDOR = F.ID_TIPO_FORNECEDOR\n"
             "  LEFT JOIN ZORDA_FIN.BANCO B ON B.CODIGO_BANCO = F.CODIGO_BANCO\n"
             "  LEFT JOIN ZORDA_VEN.LAYOUT_ARQUIVO_EXP_REC LA ON LA.ID_LAYOUT_ARQUIVO_EXP_REC = F.ID_LAYOUT_ARQUIVO_EXP_REC\n"
             "  LEFT JOIN ZORDA_VEN.LAYOUT_ETIQUETA_TERCEIROS LE ON LE.ID_LAYOUT_ETIQUETA_TERCEIROS = F.ID_LAYOUT_ETIQUETA_TERCEIROS\n"
             " WHERE F.ID_ENTIDADE = :ID_ENTIDADE")
      .arg(cols.join(QStringLiteral(", ")));
}

// The receiving modes (CODIGO is text; the empty one is "no rule").
const char* const kFormasRecepcao[][2] = {
    {"", "Sem Regra Definida"},
    {"0", "Recepcionar pela Etiqueta do Fornecedor usando dados do arquivo"},
    {"1", "Recepcionar pela Etiqueta do Fornecedor usando dados do codbar"},
    {"2", "Recepcionar com Etiqueta Própria e completar dados"},
    {"3", "Recepcionar com Etiqueta Própria manualmente"},
    {"4", "Gerar Etiquetas Automaticamente usando dados do arquivo"}};

// Finds the text of a receiving mode for the messages of antesDeGravar. A code outside the table
// gets the first entry, "Sem Regra Definida", the same answer as the ELSE branch in the supplier's
// SELECT.
QString textoFormaRecepcao(const QString& codigo) {
  for (const auto& f : kFormasRecepcao)
    if (codigo == QLatin1String(f[0]))
      return t(f[1]);
  return t(kFormasRecepcao[0][1]);
}

// The bank accounts of the entity, with their bank (unknown banks are not listed) and holder.
const char* const kContasBancarias =
    "SELECT C.ID_CONTA_CORRENTE_ENTIDADE, C.ID_ENTIDADE, C.CODIGO_BANCO, C.AGENCIA, C.DIGITO_AGENCIA, C.CONTA, C.DIGITO_CONTA,\n"
    "       C.TIPO_CONTA, C.ATIVA, C.NOME, C.CNPJ_CPF_FAVORECIDO, C.TIPO_PESSOA_FAVORECIDO, C.BENEFICIARIO_TERCEIRO,\n"
    "       C.ID_ENTIDADE_FAVORECIDO, B.NOME NOME_BANCO,\n"
    "       CASE WHEN C.ATIVA = 1 THEN 'Sim' ELSE 'Não' END DESCRICAO_ATIVA,\n"
    "       CASE WHEN C.TIPO_CONTA = 1 THEN 'Corrente' ELSE 'Poupança' END DESCRICAO_TIPO_CONTA,\n"
    "       FF.CODIGO_FORNECEDOR, FF.RAZAO_SOCIAL RAZAO_FAVORECIDO\n"
    "  FROM ZORDA_FIN.CONTA_CORRENTE_ENTIDADE C\n"
    "  JOIN ZORDA_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO\n"
    "  LEFT JOIN ZORDA_VEN.ENTIDADE EF ON EF.ID_ENTIDADE = C.ID_ENTIDADE_FAVORECIDO\n"
    "  LEFT JOIN ZORDA_MAT.FORNECEDOR FF ON FF.ID_ENTIDADE = EF.ID_ENTIDADE\n"
    " WHERE C.ID_ENTIDADE = :ID_ENTIDADE\n"
    " ORDER BY C.ATIVA DESC, C.ID_CONTA_CORRENTE_ENTIDADE DESC";
// The table's own columns, from which the INSERT and UPDATE of the bank accounts are built. Bank
// name, translated texts and holder's company name come from joins or CASE expressions and must
// stay out of this list, or the statements would name columns the table lacks.
const char* const kColunasConta[] = {"ID_CONTA_CORRENTE_ENTIDADE", "ID_ENTIDADE", "CODIGO_BANCO", "AGENCIA", "DIGITO_AGENCIA",
                                     "CONTA", "DIGITO_CONTA", "TIPO_CONTA", "ATIVA", "NOME", "CNPJ_CPF_FAVORECIDO",
                                     "TIPO_PESSOA_FAVORECIDO", "BENEFICIARIO_TERCEIRO", "ID_ENTIDADE_FAVORECIDO"};

// The accounts a supplier may be given: last-level, active and listed for suppliers.
const char kContasFornecedor[] =
    " FROM ZORDA_FIS.CONTA_CONTABIL C WHERE NVL(C.ATIVA, 0) = 1"
    " AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0"
    " AND EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL_FORNECEDOR CF WHERE CF.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL)";

// F_PesquisaGlobal (word search) under a caption of its own, given back after the lookup.
std::function<QVariant(const QString&, int, int, int)> pesquisaComTitulo(const QString& titulo, int) {
  // The returned function replaces the standard opening of a lookup: it receives the lookup's SQL
  // and the number of the result column and hands back the value chosen. The caption is captured
  // by copy, so the function can outlive the constructor that made it.
  return [titulo](const QString& sql, int resultado, int, int) {
    const QString antes = F_PesquisaGlobal->Caption();
    F_PesquisaGlobal->setCaption(titulo);
    // The caption is given back by a destructor, so it returns to the earlier text also when the
    // search throws. The dialog is one shared object, and without this the next lookup would open
    // under this title.
    struct Volta {
      QString c;
      ~Volta() { F_PesquisaGlobal->setCaption(c); }
    } volta{antes};
    F_PesquisaGlobal->Query.close();
    F_PesquisaGlobal->Query.sql().setText(sql);
    F_PesquisaGlobal->ResultField = resultado;
    F_PesquisaGlobal->WordSearch = true;
    return F_PesquisaGlobal->Open();
  };
}

// Runs a query and returns the first column of its first row. No row gives an invalid QVariant,
// whose isNull() is true, so callers cannot tell a missing row from a NULL column and treat both
// as not found. Because only the first column counts, the order of the SELECT list matters to the
// caller.
QVariant valor(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> params) {
  Query q(&DataModule_Library->Database1);
  q.sql().setText(sql);
  for (const auto& [nome, v] : params)
    q.paramByName(QLatin1String(nome)).setValue(v);
  q.open();
  return q.isEmpty() ? QVariant() : q.field(0).value();
}

const QColor kBranco(Qt::white);
const QColor kCinza(0xF0, 0xF0, 0xF0);
// Changes the background through the widget's own palette, touching the Base role alone, so the
// other colours stay as they were.
void pinta(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, c);
  w->setPalette(p);
}

// Null, empty and blank-only values count alike: a field holding two spaces is vazio. The rules
// below use it for values typed by hand, where isNull() alone would let the spaces through.
bool vazio(const zorda::data::Field& f) { return f.isNull() || f.asString().trimmed().isEmpty(); }

// The bank-account grid draws the rows of inactive accounts in italics (the draw event gives their
// colours); everything else is left to the grid's own delegate.
class ItalicoInativa : public QStyledItemDelegate {
 public:
  // The grid becomes the Qt parent and so deletes this delegate with itself. The earlier delegate
  // is just borrowed: it is kept to do the real drawing and must live as long as the grid.
  ItalicoInativa(TCustomDBGrid* grid, QAbstractItemDelegate* anterior)
      : QStyledItemDelegate(grid), grid_(grid), anterior_(anterior) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The option arrives const, so the italic is set on a copy that is then passed on.
    QStyleOptionViewItem o(option);
    // ATIVA is read from the row's data by name, though the grid has no column for it. Whatever
    // does not read as 1, a NULL included, is drawn as inactive, which is the same test the colour
    // event uses.
    if (grid_->cellStyle(index.row(), index.column()).Value(QStringLiteral("ATIVA")).toInt() != 1)
      o.font.setItalic(true);
    if (anterior_)
      anterior_->paint(painter, o, index);
    else
      QStyledItemDelegate::paint(painter, o, index);
  }

 private:
  TCustomDBGrid* grid_;
  QAbstractItemDelegate* anterior_;
};

// The flag exists to run this lambda while static objects are initialised: it tells the role
// registry how to create the supplier form. The constructor mentions the flag and the two
// registrations below to count them as used.
const bool registrado = [] {
  RegistraFormularioPapel(PapelEntidade::Fornecedor, [](TComponent* owner) -> TForm* {
    auto* f = zorda::ui::create<TF_Entidade2_Fornecedor>(owner);
    // Set as soon as the form is created, so code that reaches the form through the global finds
    // it before it is shown.
    F_Entidade2_Fornecedor = f;
    return f;
  });
  return true;
}();

// As "&Detalhe" opens it: the master editor on the entity (not shown), then the form.
const ScreenRegistration registro({QStringLiteral("TF_Entidade2_Fornecedor"),
                                   {QStringLiteral("ID_ENTIDADE")},
                                   {QStringLiteral("8502")},
                                   [](const QStringList& k) { AbrePapelPeloDetalhe(PapelEntidade::Fornecedor, k[0]); }});
// The bank-account editor as the tab's "Modifica" opens it on the supplier's first account.
const ScreenRegistration registroContas({QStringLiteral("TF_Entidade2_Fornecedor_ContasBancarias"),
                                         {QStringLiteral("ID_ENTIDADE")},
                                         {QStringLiteral("8502")},
                                         [](const QStringList& k) {
                                           // The hook is stored first because opening the form
                                           // consumes it in FormShow. Once the form is on screen
                                           // it goes to the bank account tab and clicks
                                           // "Modifica", which edits the list's current account.
                                           TF_Entidade2_Fornecedor::AoMostrar = [](TF_Entidade2_Fornecedor& f) {
                                             f.PageControl1->setCurrentIndex(f.PageControl1->indexOf(f.TabSheet1));
                                             f.SpeedButton6->Click();
                                           };
                                           AbrePapelPeloDetalhe(PapelEntidade::Fornecedor, k[0]);
                                         }});

}  // namespace

// The order in here matters: connections and SQL first, then dataset events, then controls, then
// lookups and menus, which take pointers to the controls. Events can therefore be attached before
// their controls exist, which is why handlers such as aoMudarLinha and HabilitaBotoesFornecimento
// test the pointers first.
TF_Entidade2_Fornecedor::TF_Entidade2_Fornecedor(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Entidade2_Fornecedor")),
      Contrato(*this, qryFornecedor, dsFornecedor, PapelEntidade::Fornecedor) {
  (void)registrado;
  (void)registro;
  (void)registroContas;
  setCaption(QStringLiteral("Fornecedor"));
  resize(900, 620);
  auto* banco = &DataModule_Library->Database1;
  // The twelve queries use the same connection and so the same transaction. A query added to the
  // form has to join this list before it is opened.
  for (Query* q : {&Q_ParametroConta, &qryContaCategoria, &qryFornecedor, &Qry_FormaRecepcao, &qryOrgaoSanitario, &qryBloqueio, &Q_Verifica, &qryGrupoFornecedor,
                   &qryFornecimento, &Q_Ocorrencia, &qryArmazem, &Q_ContaCorrenteEntidade})
    q->setConnection(banco);

  // ---- the supplier row
  qryFornecedor.sql().setText(selecionaFornecedor());
  // With cached updates a post changes memory; the database is written when applyUpdates runs the
  // statements of updFornecedor. The row comes from a join of several tables, so the statements
  // for the one table are given explicitly.
  qryFornecedor.setCachedUpdates(true);
  qryFornecedor.setUpdateObject(&updFornecedor);
  {
    QStringList cols{QStringLiteral("CODIGO_FORNECEDOR"), QStringLiteral("ID_ENTIDADE")},
        vals{QStringLiteral(":CODIGO_FORNECEDOR"), QStringLiteral(":ID_ENTIDADE")}, sets;
    // Each call adds the column to the INSERT's names, to its values and to the UPDATE's
    // assignments, so the nth name always meets the nth value. The two keys start the INSERT lists
    // alone, which keeps them out of the UPDATE.
    const auto escrita = [&](const char* c) {
      const QString n = QLatin1String(c);
      cols << n;
      // On insert a null calculation form is stored as 'U'; the UPDATE writes the field as it
      // stands. The defaults of a new row set 'U' too, so the NVL matters when the field was
      // emptied before the first save.
      vals << (n == u"FORMA_CALCULO_DIFAL" ? QStringLiteral("NVL(:FORMA_CALCULO_DIFAL, 'U')") : u':' + n);
      sets << n + QStringLiteral(" = :") + n;
    };
    for (const char* c : kMestre)
      escrita(c);
    for (const char* c : kEditadas)
      escrita(c);
    updFornecedor.insertSql().setText(QStringLiteral("INSERT INTO ZORDA_MAT.FORNECEDOR (%1) VALUES (%2)")
                                          .arg(cols.join(QStringLiteral(", ")), vals.join(QStringLiteral(", "))));
    // The OLD_ parameter carries the value the row had when it was read, so the statement finds
    // the stored row even if the field was assigned again since, as happens with ID_ENTIDADE at a
    // save.
    updFornecedor.modifySql().setText(QStringLiteral("UPDATE ZORDA_MAT.FORNECEDOR SET %1 WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE")
                                          .arg(sets.join(QStringLiteral(", "))));
    updFornecedor.deleteSql().setText(QStringLiteral("DELETE FROM ZORDA_MAT.FORNECEDOR WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"));
  }
  // A new row gets its starting values in two steps, novoRegistro and then depoisDeInserir. The
  // second reads the database and the configuration; where both set a column, the later value
  // stands.
  qryFornecedor.onNewRecord = [this](DataSet& ds) { novoRegistro(ds); };
  qryFornecedor.afterInsert = [this](DataSet& ds) { depoisDeInserir(ds); };
  qryFornecedor.beforePost = [this](DataSet& ds) { antesDeGravar(ds); };
  // The masks belong to the fields, so they are set after each opening. MASK_CNPJ comes from the
  // configuration and FormCreate reads it beforehand. The block state is refreshed here because it
  // depends on the supplier code of the row just read.
  qryFornecedor.afterOpen = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("CGC_MATRIZ")).setEditMask(MASK_CNPJ);
    ds.fieldByName(QStringLiteral("NUMERO_INSCRICAO_INSS")).setEditMask(QStringLiteral("999.99999.99-9;0;_"));
    ds.fieldByName(QStringLiteral("CBO")).setEditMask(QStringLiteral("9999-99;0;_"));
    AtualizaBloqueio();
  };
  // The user sees the database's own message here, once, and Abort ends the write. GravaDados then
  // receives a silent abort and returns false without a second message.
  qryFornecedor.onUpdateError = [](DataSet&, const zorda::data::DataError& e, zorda::data::UpdateKind,
                                   zorda::data::UpdateAction& acao) {
    MessageDlg(t("Erro durante a gravação dos dados.") + u'\n' + e.text(), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    acao = zorda::data::UpdateAction::Abort;
  };
  {
    auto anterior = dsFornecedor.onDataChange;
    // The handler already on the source is kept and called first; replacing it outright would cut
    // off whoever attached it. The state change handler below is chained the same way.
    dsFornecedor.onDataChange = [this, anterior](zorda::data::DataSource& ds, zorda::data::Field* f) {
      if (anterior)
        anterior(ds, f);
      aoMudarLinha();
    };
    auto anteriorEstado = dsFornecedor.onStateChange;
    dsFornecedor.onStateChange = [this, anteriorEstado](zorda::data::DataSource& ds) {
      if (anteriorEstado)
        anteriorEstado(ds);
      aoMudarLinha();
    };
  }

  // ---- the fixed lists
  {
    // The receiving modes are a fixed table turned into a query, so that the lookup combo can use
    // them like any other list. The entry "0" becomes SELECT '0' CODIGO, 'Recepcionar pela
    // Etiqueta...' DESCRICAO FROM DUAL, and UNION ALL keeps the six rows as they are.
    QStringList linhas;
    // The mode without a rule has a NULL code, and the CAST gives that NULL a text type to match
    // the quoted codes of the other rows.
    for (const auto& f : kFormasRecepcao)
      linhas << QStringLiteral("SELECT %1 CODIGO, '%2' DESCRICAO FROM DUAL")
                    .arg(*f[0] ? QStringLiteral("'%1'").arg(QLatin1String(f[0])) : QStringLiteral("CAST(NULL AS VARCHAR2(1))"),
                         t(f[1]));
    Qry_FormaRecepcao.sql().setText(linhas.join(QStringLiteral(" UNION ALL ")));
  }
  qryOrgaoSanitario.sql().setText(QStringLiteral("SELECT CODIGO, DESCRICAO FROM ZORDA_MAT.V_ORGAO_SANITARIO ORDER BY CODIGO"));
  qryBloqueio.sql().setText(QStringLiteral(
      "SELECT H.SEQUENCIAL_HISTORICO_BLOQUEIO, H.DATA, H.MOTIVO, CASE WHEN H.TIPO = 'B' THEN 'Bloqueado' ELSE 'Desbloqueado' END"
      " TIPO, H.USUARIO FROM ZORDA_MAT.HISTORICO_BLOQUEIO_FORNECEDOR H WHERE H.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"
      " ORDER BY H.SEQUENCIAL_HISTORICO_BLOQUEIO"));
  // Reads the type of the latest history entry, the one with the highest sequence. A supplier with
  // no history gives no row, which AtualizaBloqueio takes as not blocked. The result stays open
  // and b_bloquearClick reads it again to choose the opposite state.
  Q_Verifica.sql().setText(QStringLiteral(
      "SELECT H.TIPO FROM ZORDA_MAT.HISTORICO_BLOQUEIO_FORNECEDOR H WHERE H.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"
      " AND H.SEQUENCIAL_HISTORICO_BLOQUEIO = (SELECT MAX(X.SEQUENCIAL_HISTORICO_BLOQUEIO)"
      " FROM ZORDA_MAT.HISTORICO_BLOQUEIO_FORNECEDOR X WHERE X.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)"));
  qryGrupoFornecedor.sql().setText(QStringLiteral(
      "SELECT * FROM (SELECT GF.CODIGO_FORNECEDOR, GF.CODIGO_FAMILIA, FA.NOME DESCRICAO_FAMILIA, GF.CODIGO_GRUPO,"
      " G.NOME DESCRICAO_GRUPO FROM ZORDA_MAT.GRUPO_FORNECEDOR GF"
      " LEFT JOIN ZORDA_MAT.FAMILIA FA ON FA.CODIGO_FAMILIA = GF.CODIGO_FAMILIA"
      " LEFT JOIN ZORDA_MAT.GRUPO G ON G.CODIGO_FAMILIA = GF.CODIGO_FAMILIA AND G.CODIGO_GRUPO = GF.CODIGO_GRUPO"
      " WHERE GF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR) ORDER BY CODIGO_FAMILIA, CODIGO_GRUPO"));
  // The materials of one group. The three parameters are set by abreMateriais from the current
  // group row; with NULL in them the comparisons match nothing and the list is empty.
  qryFornecimento.sql().setText(QStringLiteral(
      "SELECT * FROM (SELECT V.* FROM ZORDA_MAT.V_MATERIAL_FORNECEDOR V WHERE V.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"
      " AND V.CODIGO_FAMILIA_MATERIAL = :CODIGO_FAMILIA AND V.CODIGO_GRUPO_MATERIAL = :CODIGO_GRUPO) ORDER BY CODIGO_MATERIAL"));
  Q_Ocorrencia.sql().setText(QStringLiteral(
      "SELECT O.* FROM ZORDA_MAT.OCORRENCIA_FORNECEDOR O WHERE O.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR ORDER BY O.DATA_CRIACAO DESC"));
  qryArmazem.sql().setText(QStringLiteral(
      "SELECT A.ID_ARMAZEM, A.CODIGO_FORNECEDOR, A.NOME, A.ENDERECO, A.BAIRRO, A.CEP, A.CIDADE, A.ESTADO, A.FONE, A.OBSERVACAO,"
      " A.CAPACIDADE_ARMAZENAMENTO, A.UNIDADE_MEDIDA, F.RAZAO_SOCIAL FROM ZORDA_MAT.ARMAZEM A"
      " JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR WHERE A.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"
      " ORDER BY A.NOME"));
  // The category is joined strictly, so a row whose category does not exist is not listed; account
  // and history are optional and show blank when absent.
  qryContaCategoria.sql().setText(QStringLiteral(
      "SELECT CC.*, CE.DESCRICAO DESCRICAO_CATEGORIA_ENTRADA, C.CONTA NUMERO_CONTA, C.DESCRICAO DESCRICAO_CONTA,"
      " SUBSTR(H.DESCRICAO, 1, 40) DESCRICAO_HISTORICO FROM ZORDA_MAT.CONTA_CATEGORIA CC"
      " JOIN ZORDA_MAT.CATEGORIA_NOTA_ENTRADA CE ON CE.SEQUENCIAL_CATEGORIA_ENTRADA = CC.SEQUENCIAL_CATEGORIA_ENTRADA"
      " LEFT JOIN ZORDA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL"
      " LEFT JOIN ZORDA_FIS.HISTORICO H ON H.ID_HISTORICO = CC.ID_HISTORICO"
      " WHERE CC.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR ORDER BY CC.SEQUENCIAL_CONTA_CATEGORIA"));
  // The accounts per company: each row written at once; rows are added by the button only.
  Q_ParametroConta.sql().setText(QStringLiteral(
      "SELECT P.*, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, C.CONTA, C.DESCRICAO DESCRICAO_CONTA FROM ZORDA_FIS.PARAMETRO_FORNECEDOR P"
      " JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
      " JOIN ZORDA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = P.CODIGO_CONTA_CONTABIL"
      " WHERE P.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR ORDER BY P.ID_PARAMETRO_FORNECEDOR"));
  // The list is a join, so its writes also go through explicit statements. afterPost and
  // afterDelete below apply them straight away, so the cache holds one change at a time.
  Q_ParametroConta.setCachedUpdates(true);
  Q_ParametroConta.setUpdateObject(&updParametroConta);
  updParametroConta.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_FIS.PARAMETRO_FORNECEDOR (ID_PARAMETRO_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL)"
      " VALUES (:ID_PARAMETRO_FORNECEDOR, :CODIGO_FORNECEDOR, :CODIGO_EMPRESA, :CODIGO_CONTA_CONTABIL)"));
  updParametroConta.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_FIS.PARAMETRO_FORNECEDOR SET CODIGO_EMPRESA = :CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL"
      " WHERE ID_PARAMETRO_FORNECEDOR = :OLD_ID_PARAMETRO_FORNECEDOR"));
  updParametroConta.deleteSql().setText(
      QStringLiteral("DELETE FROM ZORDA_FIS.PARAMETRO_FORNECEDOR WHERE ID_PARAMETRO_FORNECEDOR = :OLD_ID_PARAMETRO_FORNECEDOR"));
  // A row can be added only while PermissaoContaEmpresa is not 0. SpeedButton2Click sets it to 1
  // right before its append, so an insert the grid starts by itself, for instance by moving past
  // the last row, is stopped without a message.
  Q_ParametroConta.beforeInsert = [this](DataSet&) {
    if (PermissaoContaEmpresa == 0)
      zorda::data::abortSilently();
  };
  // The key is taken from the sequence as soon as the row exists, and the supplier code ties it to
  // this form's supplier. Then the permission goes back to 0, so one click of the button gives one
  // row.
  Q_ParametroConta.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_PARAMETRO_FORNECEDOR")).setValue(ProximoSequencial(QStringLiteral("ZORDA_FIS.SQ_PARAMETRO_FORNECEDOR")));
    ds.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(CodigoFornecedor());
    PermissaoContaEmpresa = 0;
  };
  // The last gate of an account per company, whichever way the row is posted: F3, leaving the cell
  // or leaving the grid. A refusal shows its text, moves the grid to the account column and
  // aborts, so the row stays in edit and the lines after it do not run.
  Q_ParametroConta.beforePost = [this](DataSet& ds) {
    const auto recusa = [this](const QString& texto, TMsgDlgType tipo) {
      MessageDlg(texto, tipo, TMsgDlgBtn::mbOK);
      // Grid columns count from 0, so 2 is "Conta", after "Empresa" and "Razão Social".
      DBGrid3->setSelectedIndex(2);
      zorda::data::abortSilently();
    };
    auto& empresa = ds.fieldByName(QStringLiteral("CODIGO_EMPRESA"));
    auto& conta = ds.fieldByName(QStringLiteral("CONTA"));
    // A row left without company or account is discarded: it would be written without them.
    if (vazio(empresa) || vazio(conta)) {
      ds.cancel();
      zorda::data::abortSilently();
    }
    // This first check ignores the company: it asks whether the number belongs to an active,
    // last-level account listed for suppliers. The next query asks for the same number within the
    // row's company, since one account number can occur in the plans of several companies.
    const QVariant descricao = valor(QStringLiteral("SELECT C.DESCRICAO") + QLatin1String(kContasFornecedor) + QStringLiteral(" AND C.CONTA = :CONTA"),
                                     {{"CONTA", conta.value()}});
    // The description is the one found: a refused row keeps none of an account typed before.
    ds.fieldByName(QStringLiteral("DESCRICAO_CONTA")).setValue(descricao);
    if (descricao.isNull())
      recusa(t("Conta não parametrizada, ou não existe no Norvalis"), TMsgDlgType::mtWarning);
    Query c(&DataModule_Library->Database1);
    c.sql().setText(QStringLiteral("SELECT C.CODIGO_CONTA_CONTABIL, NVL(C.ATIVA, 0) ATIVA,"
                                   " ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) POSSUI_FILHOS"
                                   " FROM ZORDA_FIS.CONTA_CONTABIL C WHERE C.CONTA = :CONTA AND C.CODIGO_EMPRESA = :EMPRESA"));
    c.paramByName(QStringLiteral("CONTA")).setValue(conta.value());
    c.paramByName(QStringLiteral("EMPRESA")).setValue(empresa.value());
    c.open();
    // No account of the row's company: the row would be written without one.
    if (c.isEmpty())
      recusa(t("Conta inexistente ou não cadastrada para esta empresa!"), TMsgDlgType::mtError);
    if (c.fieldByName(QStringLiteral("POSSUI_FILHOS")).asFloat() > 0)
      recusa(t("A conta não é do último nível !"), TMsgDlgType::mtError);
    if (c.fieldByName(QStringLiteral("ATIVA")).asFloat() == 0)
      recusa(t("Conta Contábil informada está desativada!"), TMsgDlgType::mtError);
    // The statements store this internal code, not the account number typed. CONTA and
    // DESCRICAO_CONTA are display fields from the join, so without this assignment the typed
    // number would have no effect on the table.
    ds.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).setValue(c.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
  };
  // Each per-company row is written and committed at once (the connection's open work with it).
  const auto gravaContaEmpresa = [this](DataSet&) {
    // The order is apply, commit, then commitUpdates, which drops the cached change. If one of the
    // first two throws, commitUpdates is not reached and the change is still pending in memory.
    Q_ParametroConta.applyUpdates();
    if (DataModule_Library->Database1.inTransaction())
      DataModule_Library->Database1.commit();
    Q_ParametroConta.commitUpdates();
  };
  Q_ParametroConta.afterPost = gravaContaEmpresa;
  Q_ParametroConta.afterDelete = gravaContaEmpresa;
  // The delete button follows the list: off without rows or for an inactive entity. The handler
  // can run before the button has been created, which is what the pointer test is for.
  dsContaCategoria.onDataChange = [this](zorda::data::DataSource&, zorda::data::Field*) {
    if (sbDelCtaCateg)
      sbDelCtaCateg->setEnabled(Contrato.EntidadeAtiva() && qryContaCategoria.isActive() && !qryContaCategoria.isEmpty());
  };
  Q_Ocorrencia.setCachedUpdates(true);
  Q_Ocorrencia.setUpdateObject(&updOcorrencia);
  updOcorrencia.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_MAT.OCORRENCIA_FORNECEDOR (ID_OCORRENCIA_FORNECEDOR, CODIGO_FORNECEDOR, USUARIO, DATA_CRIACAO,"
      " USUARIO_LEITURA, DATA_LEITURA, HISTORICO) VALUES (:ID_OCORRENCIA_FORNECEDOR, :CODIGO_FORNECEDOR, :USUARIO, :DATA_CRIACAO,"
      " :USUARIO_LEITURA, :DATA_LEITURA, :HISTORICO)"));
  updOcorrencia.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_MAT.OCORRENCIA_FORNECEDOR SET USUARIO = :USUARIO, DATA_CRIACAO = :DATA_CRIACAO, USUARIO_LEITURA = :USUARIO_LEITURA,"
      " DATA_LEITURA = :DATA_LEITURA, HISTORICO = :HISTORICO WHERE ID_OCORRENCIA_FORNECEDOR = :OLD_ID_OCORRENCIA_FORNECEDOR"));
  updOcorrencia.deleteSql().setText(
      QStringLiteral("DELETE FROM ZORDA_MAT.OCORRENCIA_FORNECEDOR WHERE ID_OCORRENCIA_FORNECEDOR = :OLD_ID_OCORRENCIA_FORNECEDOR"));
  // An occurrence starts with its key, its supplier, the current user and today's date, so the
  // editor opens on a row already identified.
  Q_Ocorrencia.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_OCORRENCIA_FORNECEDOR")).setValue(ProximoSequencial(QStringLiteral("ZORDA_MAT.SQ_OCORRENCIA_FORNECEDOR")));
    ds.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(CodigoFornecedor());
    ds.fieldByName(QStringLiteral("USUARIO")).setValue(RetornaUsuario());
    // The creation date is stored with the time at midnight, so it carries the day alone.
    ds.fieldByName(QStringLiteral("DATA_CRIACAO")).setValue(QDateTime(QDate::currentDate(), QTime(0, 0)));
  };
  qryArmazem.setCachedUpdates(true);
  qryArmazem.setUpdateObject(&updArmazem);
  {
    const char* const colunas[] = {"ID_ARMAZEM", "CODIGO_FORNECEDOR", "NOME", "ENDERECO", "BAIRRO", "CEP", "CIDADE", "ESTADO", "FONE",
                                   "OBSERVACAO", "CAPACIDADE_ARMAZENAMENTO", "UNIDADE_MEDIDA"};
    QStringList cols, vals, sets;
    for (const char* c : colunas) {
      cols << QLatin1String(c);
      vals << u':' + QLatin1String(c);
      // The key stays out of the SET list, as the UPDATE finds the row by its old value. For the
      // columns NOME and CEP the lists read "NOME, CEP", ":NOME, :CEP" and "NOME = :NOME, CEP =
      // :CEP".
      if (QLatin1String(c) != QLatin1String("ID_ARMAZEM"))
        sets << QLatin1String(c) + QStringLiteral(" = :") + QLatin1String(c);
    }
    updArmazem.insertSql().setText(QStringLiteral("INSERT INTO ZORDA_MAT.ARMAZEM (%1) VALUES (%2)")
                                       .arg(cols.join(QStringLiteral(", ")), vals.join(QStringLiteral(", "))));
    updArmazem.modifySql().setText(QStringLiteral("UPDATE ZORDA_MAT.ARMAZEM SET %1 WHERE ID_ARMAZEM = :OLD_ID_ARMAZEM")
                                       .arg(sets.join(QStringLiteral(", "))));
    updArmazem.deleteSql().setText(QStringLiteral("DELETE FROM ZORDA_MAT.ARMAZEM WHERE ID_ARMAZEM = :OLD_ID_ARMAZEM"));
  }
  qryArmazem.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_ARMAZEM")).setValue(ProximoSequencial(QStringLiteral("ZORDA_MAT.SQ_ID_ARMAZEM")));
    ds.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(CodigoFornecedor());
  };
  // The materials below follow the group chosen above: moving to another group reopens them. The
  // buttons are set afterwards because they depend on whether the new list has rows.
  qryGrupoFornecedor.afterScroll = [this](DataSet&) {
    abreMateriais();
    HabilitaBotoesFornecimento();
  };
  // Both lists refresh the same buttons, since "Modifica" and "Exclui" of the materials depend on
  // the group list and on the material list at once.
  dsGrupoFornecedor.onDataChange = [this](zorda::data::DataSource&, zorda::data::Field*) { HabilitaBotoesFornecimento(); };
  dsFornecimento.onDataChange = [this](zorda::data::DataSource&, zorda::data::Field*) { HabilitaBotoesFornecimento(); };

  // ---- the bank accounts: each change written at once
  Q_ContaCorrenteEntidade.sql().setText(QString::fromUtf8(kContasBancarias));
  Q_ContaCorrenteEntidade.setCachedUpdates(true);
  Q_ContaCorrenteEntidade.setUpdateObject(&updContaCorrenteEntidade);
  {
    // The same three lists as for the supplier row, here from kColunasConta. The key is assigned
    // too, with its own unchanged value, while the WHERE uses the value read.
    QStringList cols, vals, sets;
    for (const char* c : kColunasConta) {
      cols << QLatin1String(c);
      vals << u':' + QLatin1String(c);
      sets << QLatin1String(c) + QStringLiteral(" = :") + QLatin1String(c);
    }
    updContaCorrenteEntidade.insertSql().setText(QStringLiteral("INSERT INTO ZORDA_FIN.CONTA_CORRENTE_ENTIDADE (%1) VALUES (%2)")
                                                     .arg(cols.join(QStringLiteral(", ")), vals.join(QStringLiteral(", "))));
    updContaCorrenteEntidade.modifySql().setText(
        QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE_ENTIDADE SET %1 WHERE ID_CONTA_CORRENTE_ENTIDADE = :OLD_ID_CONTA_CORRENTE_ENTIDADE")
            .arg(sets.join(QStringLiteral(", "))));
    updContaCorrenteEntidade.deleteSql().setText(
        QStringLiteral("DELETE FROM ZORDA_FIN.CONTA_CORRENTE_ENTIDADE WHERE ID_CONTA_CORRENTE_ENTIDADE = :OLD_ID_CONTA_CORRENTE_ENTIDADE"));
  }

  // ---- the screen
  auto* raiz = new QVBoxLayout(ClientArea);
  PageControl1 = new TPageControl(this, ClientArea, QStringLiteral("PageControl1"));
  raiz->addWidget(PageControl1, 1);
  const auto aba = [&](const char* nome, const char* titulo) { return new TTabSheet(this, PageControl1, QLatin1String(nome), t(titulo)); };
  tsInformacoes = aba("tsInformacoes", "Informações");
  tbsRecebimento = aba("tbsRecebimento", "Recebimento");
  TabFiscal = aba("TabFiscal", "Fiscal");
  tsDesenpenho = aba("tsDesenpenho", "Índices de desempenho");
  tsFornecimento = aba("tsFornecimento", "Fornecimento");
  tsContabilidade = aba("tsContabilidade", "Contabilidade");
  tsHistBloqueio = aba("tsHistBloqueio", "Histórico de bloqueio");
  tsOcorrencia = aba("tsOcorrencia", "Ocorrência");
  tsArmazem = aba("tsArmazem", "Armazém");
  TabSheet1 = aba("TabSheet1", "Contas Bancárias");
  PageControl1->OnChange = [this](TComponent* s) { PageControl1Change(s); };

  b_bloquear = new TSpeedButton(this, ToolBar1, QStringLiteral("b_bloquear"), QStringLiteral("&Bloquear Compra"));
  ToolBar1->addControl(b_bloquear);
  b_bloquear->OnClick = [this](TComponent* s) { b_bloquearClick(s); };

  // Makes an edit bound to the supplier row. With leitura it shows a joined description: it cannot
  // be typed in and is skipped by Tab, as its text follows from the code beside it.
  const auto edit = [&](QWidget* pai, const char* nome, const char* campo, bool leitura = false) {
    auto* e = new TDBEdit(this, pai, QLatin1String(nome));
    e->setDataSource(&dsFornecedor);
    e->setDataField(QLatin1String(campo));
    if (leitura) {
      e->setReadOnly(true);
      e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
  };
  // A check box writes the text "1" or "0". A column that is still NULL matches neither value,
  // which is one reason depoisDeInserir gives some of these columns a 0 on new rows.
  const auto marca = [&](QWidget* pai, const char* nome, const char* campo, const char* texto) {
    auto* c = new TDBCheckBox(this, pai, QLatin1String(nome), t(texto));
    c->setDataSource(&dsFornecedor);
    c->setDataField(QLatin1String(campo));
    c->ValueChecked = QStringLiteral("1");
    c->ValueUnchecked = QStringLiteral("0");
    return c;
  };
  // Each pair is the stored value and its caption. The position in the list is the ItemIndex, and
  // several rules test it by number, so reordering the items of such a group changes what those
  // rules do.
  const auto radio = [&](QWidget* pai, const char* nome, const char* titulo, const char* campo,
                         std::initializer_list<std::pair<const char*, const char*>> itens) {
    auto* r = new TDBRadioGroup(this, pai, QLatin1String(nome), t(titulo));
    QStringList textos, valores;
    for (const auto& [v, x] : itens) {
      valores << QLatin1String(v);
      textos << t(x);
    }
    r->setItems(textos);
    r->Values = valores;
    // Up to three items stand side by side; more are laid out in two columns. Three payment forms
    // give 3 columns, the five kinds of establishment give 2.
    r->Columns = int(itens.size()) > 3 ? 2 : int(itens.size());
    r->setDataSource(&dsFornecedor);
    r->setDataField(QLatin1String(campo));
    return r;
  };
  const auto botao = [&](QWidget* pai, const char* nome) { return new TSpeedButton(this, pai, QLatin1String(nome), QStringLiteral("...")); };
  const auto rotulo = [&](QWidget* pai, const char* texto) { return new TLabel(this, pai, QString(), t(texto)); };

  {  // "Informações"
    auto* g = new QGridLayout(tsInformacoes);
    // l is the current grid line. It moves on with the last widget of each line (l++), so a widget
    // added to a line must go before the one that carries the increment.
    int l = 0;
    dbeVendedor = edit(tsInformacoes, "dbeVendedor", "NOME_VENDEDOR");
    dbeVendedor->CharCase = TEditCharCase::ecUpperCase;
    dbeCNPJMatriz = edit(tsInformacoes, "dbeCNPJMatriz", "CGC_MATRIZ");
    dbeCNPJMatriz->CharCase = TEditCharCase::ecUpperCase;
    g->addWidget(rotulo(tsInformacoes, "Vendedor"), l, 0);
    g->addWidget(dbeVendedor, l, 1, 1, 2);
    g->addWidget(rotulo(tsInformacoes, "CNPJ da Matriz"), l, 3);
    g->addWidget(dbeCNPJMatriz, l++, 4);
    dbeBanco = edit(tsInformacoes, "dbeBanco", "CODIGO_BANCO");
    dbeBanco->setMaxLength(3);
    sbPesquisaBanco = botao(tsInformacoes, "sbPesquisaBanco");
    txtBanco = edit(tsInformacoes, "txtBanco", "DESCRICAO_BANCO", true);
    g->addWidget(rotulo(tsInformacoes, "Banco"), l, 0);
    g->addWidget(dbeBanco, l, 1);
    g->addWidget(sbPesquisaBanco, l, 2);
    g->addWidget(txtBanco, l++, 3, 1, 2);
    dbeAgencia = edit(tsInformacoes, "dbeAgencia", "CODIGO_AGENCIA");
    dbeDigitoAgencia = edit(tsInformacoes, "dbeDigitoAgencia", "DIGITO_AGENCIA");
    dbeContaCorrente = edit(tsInformacoes, "dbeContaCorrente", "CONTA_CORRENTE_FORNECEDOR");
    dbeDigitoConta = edit(tsInformacoes, "dbeDigitoConta", "DIGITO_CONTA_CORRENTE");
    for (TDBEdit* e : {dbeAgencia, dbeDigitoAgencia, dbeContaCorrente, dbeDigitoConta})
      e->setMaxLength(10);
    g->addWidget(rotulo(tsInformacoes, "Agência"), l, 0);
    g->addWidget(dbeAgencia, l, 1);
    g->addWidget(rotulo(tsInformacoes, "Digito"), l, 2);
    g->addWidget(dbeDigitoAgencia, l++, 3);
    g->addWidget(rotulo(tsInformacoes, "Conta"), l, 0);
    g->addWidget(dbeContaCorrente, l, 1);
    g->addWidget(rotulo(tsInformacoes, "Digito"), l, 2);
    g->addWidget(dbeDigitoConta, l++, 3);
    rdgTipoConta = radio(tsInformacoes, "rdgTipoConta", "Tipo de Conta", "TIPO_CONTA", {{"1", "Conta Corrente"}, {"2", "Conta Poupança"}});
    rdgFormaLancamento = radio(tsInformacoes, "rdgFormaLancamento", "Forma de Pagamento", "FORMA_LANCAMENTO",
                               {{"D", "Depósito"}, {"B", "Boleto Bancário"}, {"P", "PIX"}});
    g->addWidget(rdgTipoConta, l, 0, 1, 2);
    g->addWidget(rdgFormaLancamento, l++, 2, 1, 3);
    // The order is a contract: index 0 is phone, 1 e-mail, 2 CPF/CNPJ and 3 random key. The length
    // table of rdgTipoChavePixClick, the key filter and VerificaChavePix all go by this index,
    // while antesDeGravar goes by the stored codes "01" to "04".
    rdgTipoChavePix = radio(tsInformacoes, "rdgTipoChavePix", "Tipo Chave Pix", "TIPO_CHAVE",
                            {{"01", "Telefone"}, {"02", "E-mail"}, {"03", "CPF/CNPJ"}, {"04", "Chave Aleatória"}});
    rdgTipoChavePix->OnClick = [this](TComponent* s) { rdgTipoChavePixClick(s); };
    memChavePix = new TDBMemo(this, tsInformacoes, QStringLiteral("memChavePix"));
    memChavePix->setDataSource(&dsFornecedor);
    memChavePix->setDataField(QStringLiteral("CHAVE_PIX"));
    memChavePix->setMaximumHeight(48);
    // Typing is filtered key by key, and leaving the memo checks the finished text. The check on
    // exit just warns, as its result is not used there; B_GravaClick repeats it and stops the
    // save.
    memChavePix->OnKeyPress = [this](TComponent* s, QChar& k) { memChavePixKeyPress(s, k); };
    memChavePix->OnExit = [this](TComponent*) { VerificaChavePix(); };
    g->addWidget(rdgTipoChavePix, l, 0, 1, 2);
    g->addWidget(rotulo(tsInformacoes, "Chave Pix"), l, 2);
    g->addWidget(memChavePix, l++, 3, 1, 2);
    rdgFormaEnvio = radio(tsInformacoes, "rdgFormaEnvio", "Formato Envio Cotação", "FORMA_ENVIO_COTACAO",
                          {{"F", "Impresso"}, {"M", "E-mail"}, {"W", "Web"}});
    rdgSituacao = radio(tsInformacoes, "rdgSituacao", "Situação", "SITUACAO", {{"A", "Ativo"}, {"I", "Inativo"}});
    cxDBRadioGroup7 = radio(tsInformacoes, "cxDBRadioGroup7", "Tipo Fornecedor", "TIPO_FORNECEDOR", {{"M", "Material"}, {"P", "Matéria-Prima"}});
    // Choosing the kind of supplier opens or closes the inspection fields of the "Recebimento"
    // tab. Raw material must stay the second item, because HabilitaSIF tests for index 1.
    cxDBRadioGroup7->OnClick = [this](TComponent*) { HabilitaSIF(); };
    g->addWidget(rdgFormaEnvio, l, 0, 1, 2);
    g->addWidget(rdgSituacao, l, 2);
    g->addWidget(cxDBRadioGroup7, l++, 3, 1, 2);
    DBEdit26 = edit(tsInformacoes, "DBEdit26", "ID_LAYOUT_ORDEM_COMPRA");
    b_layout = botao(tsInformacoes, "b_layout");
    txtLayout = edit(tsInformacoes, "txtLayout", "LAYOUT_ORDEM_COMPRA", true);
    g->addWidget(rotulo(tsInformacoes, "Layout da Ordem de Compra"), l, 0);
    g->addWidget(DBEdit26, l, 1);
    g->addWidget(b_layout, l, 2);
    g->addWidget(txtLayout, l++, 3, 1, 2);
    // The user types the type's code, a joined column that is not stored. antesDeGravar looks up
    // the matching ID_TIPO_FORNECEDOR, and that is what the statements write.
    DBEdit31 = edit(tsInformacoes, "DBEdit31", "CODIGO_TIPO_FORNECEDOR");
    b_Tipo = botao(tsInformacoes, "b_Tipo");
    txtTipo = edit(tsInformacoes, "txtTipo", "DESCRICAO", true);
    g->addWidget(rotulo(tsInformacoes, "Tipo"), l, 0);
    g->addWidget(DBEdit31, l, 1);
    g->addWidget(b_Tipo, l, 2);
    g->addWidget(txtTipo, l++, 3, 1, 2);
    chkPrazoFixo = marca(tsInformacoes, "chkPrazoFixo", "SUJEITO_PRAZO_FIXO_VECTO", "Sujeito a Prazos Fixos para Vencimentos");
    chkPrazoFixo->setToolTip(t("Os vencimentos dos títulos gerados através de Nota Entrada serão ajustados conforme prazo fixo estabelecido"));
    g->addWidget(chkPrazoFixo, l++, 0, 1, 5);
    // This panel is for natural persons: FormShow hides it unless the entity's TIPO_ENTIDADE is
    // "F".
    Panel8 = new TGroupBox(this, tsInformacoes, QStringLiteral("Panel8"), QString());
    {
      auto* p = new QGridLayout(Panel8);
      DBEditOrgaoEmissor = edit(Panel8, "DBEditOrgaoEmissor", "ORGAO_EMISSOR_RG");
      DBEditInscricaoINSS = edit(Panel8, "DBEditInscricaoINSS", "NUMERO_INSCRICAO_INSS");
      p->addWidget(rotulo(Panel8, "Orgão Emissor RG"), 0, 0);
      p->addWidget(DBEditOrgaoEmissor, 0, 1);
      p->addWidget(rotulo(Panel8, "Número Inscrição INSS"), 0, 2);
      p->addWidget(DBEditInscricaoINSS, 0, 3);
    }
    g->addWidget(Panel8, l++, 0, 1, 5);
    GroupBox_SEFIP = new TGroupBox(this, tsInformacoes, QStringLiteral("GroupBox_SEFIP"), QStringLiteral("SEFIP"));
    {
      auto* p = new QGridLayout(GroupBox_SEFIP);
      DBEditCBO = edit(GroupBox_SEFIP, "DBEditCBO", "CBO");
      p->addWidget(rotulo(GroupBox_SEFIP, "CBO"), 0, 0);
      p->addWidget(DBEditCBO, 0, 1);
    }
    g->addWidget(GroupBox_SEFIP, l++, 0, 1, 5);
    g->setRowStretch(l, 1);
  }
  {  // "Recebimento"
    auto* g = new QGridLayout(tbsRecebimento);
    int l = 0;
    DBLkCB_Orgao_Sanitario = new TDBLookupComboBox(this, tbsRecebimento, QStringLiteral("DBLkCB_Orgao_Sanitario"));
    DBLkCB_Orgao_Sanitario->setDataSource(&dsFornecedor);
    DBLkCB_Orgao_Sanitario->setDataField(QStringLiteral("ORGAO_SANITARIO"));
    DBLkCB_Orgao_Sanitario->KeyField = QStringLiteral("CODIGO");
    // Key and list field are the same, so the combo stores exactly the code it shows.
    DBLkCB_Orgao_Sanitario->ListField = QStringLiteral("CODIGO");
    DBLkCB_Orgao_Sanitario->setListSource(&dsOrgaoSanitario);
    DBEditCodigoInspecao = edit(tbsRecebimento, "DBEditCodigoInspecao", "SIF");
    DBEditCodigoInspecao->setMaxLength(6);
    g->addWidget(rotulo(tbsRecebimento, "Órgão Sanitário"), l, 0);
    g->addWidget(DBLkCB_Orgao_Sanitario, l, 1);
    g->addWidget(rotulo(tbsRecebimento, "SIF"), l, 2);
    g->addWidget(DBEditCodigoInspecao, l++, 3);
    DBLkpCb_FormaRecepProdMat = new TDBLookupComboBox(this, tbsRecebimento, QStringLiteral("DBLkpCb_FormaRecepProdMat"));
    DBLkpCb_FormaRecepProdMat->setDataSource(&dsFornecedor);
    DBLkpCb_FormaRecepProdMat->setDataField(QStringLiteral("FORMA_RECEPCAO_PROD_MAT"));
    DBLkpCb_FormaRecepProdMat->KeyField = QStringLiteral("CODIGO");
    DBLkpCb_FormaRecepProdMat->ListField = QStringLiteral("DESCRICAO");
    DBLkpCb_FormaRecepProdMat->setListSource(&dsFormaRecepcao);
    // A model chosen for the former mode may not belong to the new one, so a click in the combo
    // clears what the mode no longer uses.
    DBLkpCb_FormaRecepProdMat->OnClick = [this](TComponent*) {
      if (editando())
        ResetaModelos();
    };
    g->addWidget(rotulo(tbsRecebimento, "Forma Recepção Produtos/Materiais"), l, 0);
    g->addWidget(DBLkpCb_FormaRecepProdMat, l++, 1, 1, 3);
    DBE_RecModeloArquivoFornecedor = edit(tbsRecebimento, "DBE_RecModeloArquivoFornecedor", "ID_LAYOUT_ARQUIVO_EXP_REC");
    Btn_RecModeloArquivo = botao(tbsRecebimento, "Btn_RecModeloArquivo");
    txtModeloArquivo = edit(tbsRecebimento, "txtModeloArquivo", "DESCRICAO_MODELO_ARQUIVO", true);
    g->addWidget(rotulo(tbsRecebimento, "Modelo Arquivo"), l, 0);
    g->addWidget(DBE_RecModeloArquivoFornecedor, l, 1);
    g->addWidget(Btn_RecModeloArquivo, l, 2);
    g->addWidget(txtModeloArquivo, l++, 3);
    DBE_RecModeloEtiquetaFornecedor = edit(tbsRecebimento, "DBE_RecModeloEtiquetaFornecedor", "ID_LAYOUT_ETIQUETA_TERCEIROS");
    Btn_RecModeloEtiqueta = botao(tbsRecebimento, "Btn_RecModeloEtiqueta");
    txtModeloEtiqueta = edit(tbsRecebimento, "txtModeloEtiqueta", "DESCRICAO_MODELO_ETIQUETA", true);
    g->addWidget(rotulo(tbsRecebimento, "Modelo Etiqueta"), l, 0);
    g->addWidget(DBE_RecModeloEtiquetaFornecedor, l, 1);
    g->addWidget(Btn_RecModeloEtiqueta, l, 2);
    g->addWidget(txtModeloEtiqueta, l++, 3);
    g->setRowStretch(l, 1);
  }
  {  // "Fiscal"
    auto* g = new QGridLayout(TabFiscal);
    rdgFormaCalculoDifal = radio(TabFiscal, "rdgFormaCalculoDifal", "Forma Cálculo Difal", "FORMA_CALCULO_DIFAL",
                                 {{"U", "Base Única (Por Fora)"}, {"D", "Base Dupla (Por Dentro)"}});
    DBCB_Sujeito_Retencao = marca(TabFiscal, "DBCB_Sujeito_Retencao", "SUJEITO_RETENCAO_IVA", "Sujeito a Retenção IVA");
    DBCHK_LiminarExcluirICMS = marca(TabFiscal, "DBCHK_LiminarExcluirICMS", "LIMINAR_EXCLUIR_ICMS_BASE_PIS",
                                     "Possui liminar sobre \"Exclusão do ICMS e FECP da base de cálculo de PIS/COFINS\"");
    chkPrevidencia = marca(TabFiscal, "chkPrevidencia", "PREVIDENCIA_SOBRE_RECEITA_BRU",
                           "Contribuinte da \"Contribuição Previdenciaria sobre a Receita Bruta\"");
    // The first item has a blank caption and the value "0", which is also the default of a new
    // row, so an establishment without a stated nature still has an item selected.
    rdgNaturezaEstabelecimento = radio(TabFiscal, "rdgNaturezaEstabelecimento", "Natureza Estabelecimento", "NATUREZA_ESTABELECIMENTO",
                                       {{"0", ""}, {"1", "Distribuidor"}, {"2", "Fabricante"}, {"3", "Operador Logístico"}, {"4", "Importador"}});
    int l = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{rdgFormaCalculoDifal, DBCB_Sujeito_Retencao, DBCHK_LiminarExcluirICMS, chkPrevidencia,
                                                       rdgNaturezaEstabelecimento})
      g->addWidget(w, l++, 0);
    g->setRowStretch(l, 1);
  }
  {  // "Índices de desempenho"
    auto* g = new QGridLayout(tsDesenpenho);
    int l = 0;
    dbePrecoJusto = edit(tsDesenpenho, "dbePrecoJusto", "PRECO_JUSTO");
    dbeQualidade = edit(tsDesenpenho, "dbeQualidade", "QUALIDADE");
    dbePontualidade = edit(tsDesenpenho, "dbePontualidade", "PONTUALIDADE");
    dbeAtendimento = edit(tsDesenpenho, "dbeAtendimento", "ATENDIMENTO");
    // The total is display alone: INDICE_DESEMPENHO is read by the SELECT and is in none of the
    // write lists, so a change of the four marks shows in it once the row is read again.
    dbeTotal = edit(tsDesenpenho, "dbeTotal", "INDICE_DESEMPENHO", true);
    const std::pair<const char*, TDBEdit*> notas[] = {{"Preço Justo", dbePrecoJusto}, {"Qualidade", dbeQualidade},
                                                      {"Pontualidade", dbePontualidade}, {"Atendimento", dbeAtendimento},
                                                      {"Total", dbeTotal}};
    for (const auto& [r, e] : notas) {
      g->addWidget(rotulo(tsDesenpenho, r), l, 0);
      g->addWidget(e, l++, 1);
    }
    chkChequeDevolvido = marca(tsDesenpenho, "chkChequeDevolvido", "CHEQUE_DEVOLVIDO", "Cheque Devolvido");
    chkChequeRoubado = marca(tsDesenpenho, "chkChequeRoubado", "CHEQUE_ROUBADO", "Cheque Roubado");
    chkProtesto = marca(tsDesenpenho, "chkProtesto", "PROTESTO", "Protesto");
    chkAcaoJudicial = marca(tsDesenpenho, "chkAcaoJudicial", "ACAO_JUDICIAL", "Ação Judicial");
    chkPontualidadePagamento = marca(tsDesenpenho, "chkPontualidadePagamento", "PONTUALIDADE_PAGTOS", "Pontualidade Pagamento");
    int k = 0;
    for (TDBCheckBox* c : {chkChequeDevolvido, chkChequeRoubado, chkProtesto, chkAcaoJudicial, chkPontualidadePagamento})
      g->addWidget(c, k++, 2);
    const std::initializer_list<std::pair<const char*, const char*>> balanco{{"B", "Bom"}, {"R", "Ruim"}, {"O", "Ótimo"}};
    rdgBalancoAtual = radio(tsDesenpenho, "rdgBalancoAtual", "Balanço Atual", "BALANCO_ATUAL", balanco);
    rdgBalancoUltimo = radio(tsDesenpenho, "rdgBalancoUltimo", "Último Balanço", "BALANCO_ULTIMO", balanco);
    rdgBalancoPenultimo = radio(tsDesenpenho, "rdgBalancoPenultimo", "Penúltimo Balanço", "BALANCO_PENULTIMO", balanco);
    g->addWidget(rdgBalancoAtual, l, 0, 1, 3);
    g->addWidget(rdgBalancoUltimo, l + 1, 0, 1, 3);
    g->addWidget(rdgBalancoPenultimo, l + 2, 0, 1, 3);
    g->setRowStretch(l + 3, 1);
  }
  {  // "Fornecimento"
    auto* g = new QVBoxLayout(tsFornecimento);
    // Builds one search line. The last two parameters are references to the form's pointers, so
    // the members are set by the call and the handlers attached further down can use them.
    const auto pesquisa = [&](const char* combo, const char* caixa, const QStringList& itens, TComboBox*& c, TEdit*& e) {
      auto* linha = new QHBoxLayout();
      c = new TComboBox(this, tsFornecimento, QLatin1String(combo));
      c->setItems(itens);
      e = new TEdit(this, tsFornecimento, QLatin1String(caixa));
      linha->addWidget(new TLabel(this, tsFornecimento, QString(), QStringLiteral("Pesquisa")));
      linha->addWidget(c);
      linha->addWidget(e, 1);
      g->addLayout(linha);
    };
    // Each entry gives the address of a member pointer with the button's name and caption; the
    // loop creates the button and stores it in that member. The pointers are valid only after this
    // call, so the click handlers are attached later.
    const auto botoes = [&](std::initializer_list<std::pair<TSpeedButton**, std::pair<const char*, const char*>>> bs) {
      auto* linha = new QHBoxLayout();
      for (const auto& [b, nt] : bs) {
        *b = new TSpeedButton(this, tsFornecimento, QLatin1String(nt.first), QLatin1String(nt.second));
        linha->addWidget(*b);
      }
      linha->addStretch(1);
      g->addLayout(linha);
    };
    // The four entries stand in the same order as the column table in edtPesqFornecimentoChange,
    // which picks the column by index. Entries 0 and 2 are codes, and the digit filter below
    // relies on that.
    pesquisa("cbPesqFornecimento", "edtPesqFornecimento",
             {t("Código Família"), t("Descrição Família"), t("Código Grupo"), t("Descrição Grupo")}, cbPesqFornecimento,
             edtPesqFornecimento);
    dbgGrupoFornecedor = new TDBGrid(this, tsFornecimento, QStringLiteral("dbgGrupoFornecedor"));
    dbgGrupoFornecedor->setColumns({readOnlyColumn("CODIGO_FAMILIA", "Família", 70), readOnlyColumn("DESCRICAO_FAMILIA", "Nome", 220),
                                    readOnlyColumn("CODIGO_GRUPO", "Grupo", 70), readOnlyColumn("DESCRICAO_GRUPO", "Nome", 220)});
    dbgGrupoFornecedor->setDataSource(&dsGrupoFornecedor);
    dbgGrupoFornecedor->ReadOnly = true;
    dbgGrupoFornecedor->OnTitleClick = [](TComponent* s, int c) { OrdenaGridPorColuna(static_cast<TCustomDBGrid*>(s), c); };
    // A double click does not pass through the button, so a disabled button would not hold it
    // back. That is why the handler itself tests whether the button is enabled. The material grid
    // works alike.
    dbgGrupoFornecedor->OnDblClick = [this](TComponent* s) { sbEditGrupoFornecedorClick(s); };
    g->addWidget(dbgGrupoFornecedor, 1);
    botoes({{&sbInsGrupoFornecedor, {"sbInsGrupoFornecedor", "&Adiciona"}}, {&sbEditGrupoFornecedor, {"sbEditGrupoFornecedor", "&Modifica"}},
            {&sbDelGrupoFornecedor, {"sbDelGrupoFornecedor", "&Exclui"}},
            {&sbAdicionaTodosGrupoFornecedor, {"sbAdicionaTodosGrupoFornecedor", "Adicionar &Todos"}}});
    pesquisa("cbPesqMatFornecimento", "edtPesqMatFornecimento", {t("Código Material"), t("Descrição Material")}, cbPesqMatFornecimento,
             edtPesqMatFornecimento);
    DBGrid5 = new TDBGrid(this, tsFornecimento, QStringLiteral("DBGrid5"));
    DBGrid5->setColumns({readOnlyColumn("CODIGO_MATERIAL", "Material", 70), readOnlyColumn("NOME_MATERIAL", "Descrição Material", 220),
                         readOnlyColumn("CODIGO_MATERIAL_FORNECEDOR", "Fabricante", 90),
                         readOnlyColumn("DESCRICAO", "Descrição Material Fornecedor", 220),
                         readOnlyColumn("CODIGO_UNIDADE_MEDIDA", "Und.", 50)});
    DBGrid5->setDataSource(&dsFornecimento);
    DBGrid5->ReadOnly = true;
    // Several materials can be marked because sbDelMaterialFornecedorClick removes the whole
    // selection in one statement.
    DBGrid5->setMultiSelect(true);
    DBGrid5->OnTitleClick = [](TComponent* s, int c) { OrdenaGridPorColuna(static_cast<TCustomDBGrid*>(s), c); };
    DBGrid5->OnDblClick = [this](TComponent* s) { sbEditMaterialFornecedorClick(s); };
    g->addWidget(DBGrid5, 1);
    botoes({{&sbInsMaterialFornecedor, {"sbInsMaterialFornecedor", "Adiciona"}},
            {&sbEditMaterialFornecedor, {"sbEditMaterialFornecedor", "Modifica"}},
            {&sbDelMaterialFornecedor, {"sbDelMaterialFornecedor", "Exclui"}}});
    sbInsGrupoFornecedor->OnClick = [this](TComponent* s) { sbInsGrupoFornecedorClick(s); };
    sbEditGrupoFornecedor->OnClick = [this](TComponent* s) { sbEditGrupoFornecedorClick(s); };
    sbDelGrupoFornecedor->OnClick = [this](TComponent* s) { sbDelGrupoFornecedorClick(s); };
    sbAdicionaTodosGrupoFornecedor->OnClick = [this](TComponent* s) { sbAdicionaTodosGrupoFornecedorClick(s); };
    sbInsMaterialFornecedor->OnClick = [this](TComponent* s) { sbInsMaterialFornecedorClick(s); };
    sbEditMaterialFornecedor->OnClick = [this](TComponent* s) { sbEditMaterialFornecedorClick(s); };
    sbDelMaterialFornecedor->OnClick = [this](TComponent* s) { sbDelMaterialFornecedorClick(s); };
    // Makes a key filter for a search edit. When the selected column is a code, a key that is no
    // digit is replaced by a null character, which drops it; for a description everything passes.
    // isDigit() also accepts digits of other scripts, hence the limit to codes under 128, and
    // character 8 is let through so that backspace works.
    const auto soDigitos = [](TComboBox* c, std::function<bool(int)> codigo) {
      return [c, codigo](TComponent*, QChar& k) {
        if (codigo(c->ItemIndex()) && !(k.isDigit() && k.unicode() < 128) && k != QChar(8))
          k = QChar();
      };
    };
    edtPesqFornecimento->OnKeyPress = soDigitos(cbPesqFornecimento, [](int i) { return i == 0 || i == 2; });
    edtPesqMatFornecimento->OnKeyPress = soDigitos(cbPesqMatFornecimento, [](int i) { return i == 0; });
    edtPesqFornecimento->OnChange = [this](TComponent* s) { edtPesqFornecimentoChange(s); };
    edtPesqMatFornecimento->OnChange = [this](TComponent* s) { edtPesqMatFornecimentoChange(s); };
    // After choosing what to search by, the cursor goes to the text to search for. FormShow takes
    // this handler off while it sets the first entry, so that opening the form does not move the
    // focus.
    cbPesqFornecimento->OnChange = [this](TComponent*) { TCampoCodigo::Foca(edtPesqFornecimento); };
    cbPesqMatFornecimento->OnChange = [this](TComponent*) { TCampoCodigo::Foca(edtPesqMatFornecimento); };
  }
  {  // "Contabilidade"
    auto* g = new QGridLayout(tsContabilidade);
    dbeContaContabil = edit(tsContabilidade, "dbeContaContabil", "CONTA");
    sbPesquisaContaContabil = botao(tsContabilidade, "sbPesquisaContaContabil");
    txtContaContabil = edit(tsContabilidade, "txtContaContabil", "DESCRICAO_CONTA", true);
    DBEdit3 = edit(tsContabilidade, "DBEdit3", "CODIGO_HISTORICO");
    PesquisaHistorico = botao(tsContabilidade, "PesquisaHistorico");
    txtHistorico = edit(tsContabilidade, "txtHistorico", "DESCRICAO_HISTORICO", true);
    g->addWidget(rotulo(tsContabilidade, "Conta Contábil"), 0, 0);
    g->addWidget(dbeContaContabil, 0, 1);
    g->addWidget(sbPesquisaContaContabil, 0, 2);
    g->addWidget(txtContaContabil, 0, 3);
    g->addWidget(rotulo(tsContabilidade, "Histórico"), 1, 0);
    g->addWidget(DBEdit3, 1, 1);
    g->addWidget(PesquisaHistorico, 1, 2);
    g->addWidget(txtHistorico, 1, 3);
    auto* porEmpresa = new TGroupBox(this, tsContabilidade, QStringLiteral("gbEmpresa"), QStringLiteral("Por Empresa"));
    {
      auto* pe = new QGridLayout(porEmpresa);
      DBGrid3 = new TDBGrid(this, porEmpresa, QStringLiteral("DBGrid3"));
      // Only company and account can be typed; the names between them are filled in by the checks.
      // The key and exit handlers test the column positions 0 and 2, so moving or inserting a
      // column here means changing those tests as well.
      TColumn empresa{QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"), 60};
      empresa.Editable = true;
      TColumn conta{QStringLiteral("CONTA"), QStringLiteral("Conta"), 90};
      conta.Editable = true;
      DBGrid3->setColumns({empresa, readOnlyColumn("RAZAO_SOCIAL_EMPRESA", "Razão Social", 200), conta,
                           readOnlyColumn("DESCRICAO_CONTA", "Descrição", 200)});
      DBGrid3->setDataSource(&DS_ParametroConta);
      DBGrid3->OnCellKeyDown = [this](TComponent* s, int coluna, int& k) { DBGrid3KeyDown(s, coluna, k); };
      setGridExitEvents(DBGrid3, {[this](TComponent* s, int coluna) { DBGrid3ColExit(s, coluna); },
                                  [this](TComponent* s) { DBGrid3Exit(s); },
                                  [this](TComponent* s, int coluna, int& k) { DBGrid3KeyDown(s, coluna, k); }});
      SpeedButton2 = new TSpeedButton(this, porEmpresa, QStringLiteral("SpeedButton2"), QStringLiteral("Adiciona"));
      SpeedButton3 = new TSpeedButton(this, porEmpresa, QStringLiteral("SpeedButton3"), QStringLiteral("Exclui"));
      pe->addWidget(DBGrid3, 0, 0, 3, 1);
      pe->addWidget(SpeedButton2, 0, 1);
      pe->addWidget(SpeedButton3, 1, 1);
      SpeedButton2->OnClick = [this](TComponent* s) { SpeedButton2Click(s); };
      SpeedButton3->OnClick = [this](TComponent* s) { SpeedButton3Click(s); };
    }
    g->addWidget(porEmpresa, 2, 0, 1, 4);
    Pnl_ContaAnaliticaAutomatica = new TGroupBox(this, tsContabilidade, QStringLiteral("Pnl_ContaAnaliticaAutomatica"),
                                                 t("Criar Conta Analítica Automaticamente"));
    {
      auto* p = new QGridLayout(Pnl_ContaAnaliticaAutomatica);
      Edt_ContaSintetica = new TEdit(this, Pnl_ContaAnaliticaAutomatica, QStringLiteral("Edt_ContaSintetica"));
      SpB_ContaSintetica = new TSpeedButton(this, Pnl_ContaAnaliticaAutomatica, QStringLiteral("SpB_ContaSintetica"), QStringLiteral("..."));
      Lbl_ContaAnalitica = new TLabel(this, Pnl_ContaAnaliticaAutomatica, QStringLiteral("Lbl_ContaAnalitica"), QString());
      SpB_ConfirmaContaAnalitica =
          new TSpeedButton(this, Pnl_ContaAnaliticaAutomatica, QStringLiteral("SpB_ConfirmaContaAnalitica"), QStringLiteral("Confirma"));
      SpB_ConfirmaContaAnalitica->setToolTip(t("Criar Conta Analítica de Fornecedor automaticamente."));
      p->addWidget(new TLabel(this, Pnl_ContaAnaliticaAutomatica, QString(), t("Conta Sintética")), 0, 0);
      p->addWidget(Edt_ContaSintetica, 0, 1);
      p->addWidget(SpB_ContaSintetica, 0, 2);
      p->addWidget(Lbl_ContaAnalitica, 0, 3);
      p->addWidget(SpB_ConfirmaContaAnalitica, 0, 4);
      // The panel starts hidden. ContaAnalitica receives the panel with its controls and runs
      // them; PageControl1Change calls its Mostra each time the accounting tab is chosen.
      Pnl_ContaAnaliticaAutomatica->setVisible(false);
      ContaAnalitica.Painel = Pnl_ContaAnaliticaAutomatica;
      ContaAnalitica.Edt_ContaSintetica = Edt_ContaSintetica;
      ContaAnalitica.Lbl_ContaAnalitica = Lbl_ContaAnalitica;
      ContaAnalitica.SpB_ContaSintetica = SpB_ContaSintetica;
      ContaAnalitica.SpB_ConfirmaContaAnalitica = SpB_ConfirmaContaAnalitica;
      SpB_ContaSintetica->OnClick = [this](TComponent*) { ContaAnalitica.Pesquisa(); };
      Edt_ContaSintetica->OnExit = [this](TComponent*) { ContaAnalitica.Saida(); };
      Edt_ContaSintetica->OnKeyDown = [this](TComponent*, int& k, Qt::KeyboardModifiers) {
        // The key is set to 0 before the search opens, so it counts as handled and is not
        // processed again by the edit.
        if (k == 114) {
          k = 0;
          SpB_ContaSintetica->Click();
        }
      };
      SpB_ConfirmaContaAnalitica->OnClick = [this](TComponent* s) { SpB_ConfirmaContaAnaliticaClick(s); };
    }
    g->addWidget(Pnl_ContaAnaliticaAutomatica, 4, 0, 1, 4);
    auto* grupo = new TGroupBox(this, tsContabilidade, QStringLiteral("gbCategoria"), QStringLiteral("Por Categoria de Entrada"));
    dbeContabilidade = new TDBGrid(this, grupo, QStringLiteral("dbeContabilidade"));
    dbeContabilidade->setColumns({readOnlyColumn("CODIGO_EMPRESA", "Empresa", 60),
                                  readOnlyColumn("SEQUENCIAL_CATEGORIA_ENTRADA", "Categoria Entrada", 90),
                                  readOnlyColumn("DESCRICAO_CATEGORIA_ENTRADA", "Descrição", 180),
                                  readOnlyColumn("NUMERO_CONTA", "Conta Contábil", 90), readOnlyColumn("DESCRICAO_CONTA", "Descrição", 180),
                                  readOnlyColumn("DESCRICAO_HISTORICO", "Histórico", 160)});
    dbeContabilidade->setDataSource(&dsContaCategoria);
    dbeContabilidade->ReadOnly = true;
    dbeContabilidade->OnDblClick = [this](TComponent* s) { SpeedButton8Click(s); };
    auto* gl = new QGridLayout(grupo);
    gl->addWidget(dbeContabilidade, 0, 0, 4, 1);
    sbInsCtaCateg = new TSpeedButton(this, grupo, QStringLiteral("sbInsCtaCateg"), QStringLiteral("Adiciona"));
    SpeedButton8 = new TSpeedButton(this, grupo, QStringLiteral("SpeedButton8"), QStringLiteral("Modifica"));
    sbDelCtaCateg = new TSpeedButton(this, grupo, QStringLiteral("sbDelCtaCateg"), QStringLiteral("Exclui"));
    gl->addWidget(sbInsCtaCateg, 0, 1);
    gl->addWidget(SpeedButton8, 1, 1);
    gl->addWidget(sbDelCtaCateg, 2, 1);
    sbInsCtaCateg->OnClick = [this](TComponent* s) { sbInsCtaCategClick(s); };
    SpeedButton8->OnClick = [this](TComponent* s) { SpeedButton8Click(s); };
    sbDelCtaCateg->OnClick = [this](TComponent* s) { sbDelCtaCategClick(s); };
    g->addWidget(grupo, 3, 0, 1, 4);
    g->setRowStretch(3, 1);
    dbeContaContabil->OnExit = [this](TComponent* s) { dbeContaContabilExit(s); };
    DBEdit3->OnExit = [this](TComponent* s) { DBEdit3Exit(s); };
  }
  {  // "Histórico de bloqueio"
    auto* g = new QVBoxLayout(tsHistBloqueio);
    dbgBloqueio = new TDBGrid(this, tsHistBloqueio, QStringLiteral("dbgBloqueio"));
    dbgBloqueio->setColumns({readOnlyColumn("DATA", "Data", 120), readOnlyColumn("MOTIVO", "Motivo", 300),
                             readOnlyColumn("TIPO", "Tipo", 100), readOnlyColumn("USUARIO", "Usuário", 100)});
    dbgBloqueio->setDataSource(&dsBloqueio);
    dbgBloqueio->ReadOnly = true;
    g->addWidget(dbgBloqueio);
  }
  {  // "Ocorrência", "Armazém"
    const auto botoes = [&](QWidget* aba, QBoxLayout* g, std::initializer_list<std::pair<TSpeedButton**, std::pair<const char*, const char*>>> bs) {
      auto* linha = new QHBoxLayout();
      for (const auto& [b, nt] : bs) {
        *b = new TSpeedButton(this, aba, QLatin1String(nt.first), QLatin1String(nt.second));
        linha->addWidget(*b);
      }
      linha->addStretch(1);
      g->addLayout(linha);
    };
    auto* g = new QVBoxLayout(tsOcorrencia);
    DBGrid1 = new TDBGrid(this, tsOcorrencia, QStringLiteral("DBGrid1"));
    DBGrid1->setColumns({readOnlyColumn("ID_OCORRENCIA_FORNECEDOR", "Número", 70), readOnlyColumn("USUARIO", "Criação", 100),
                         readOnlyColumn("DATA_CRIACAO", "Data", 90), readOnlyColumn("USUARIO_LEITURA", "Baixado", 100),
                         readOnlyColumn("DATA_LEITURA", "Data", 90)});
    DBGrid1->setDataSource(&dsOcorrencia);
    DBGrid1->ReadOnly = true;
    g->addWidget(DBGrid1);
    botoes(tsOcorrencia, g, {{&SpeedButton1, {"SpeedButton1", "Adiciona"}}, {&b_modifica_ocorrencia, {"b_modifica_ocorrencia", "Modifica"}},
                             {&SpeedButton5, {"SpeedButton5", "Exclui"}}});
    // The button goes along as an argument because Ocorrencia hands it to GuardaBotaoAba, which
    // refuses when that button is disabled.
    SpeedButton1->OnClick = [this](TComponent*) { Ocorrencia(SpeedButton1, TChamada::Novo); };
    b_modifica_ocorrencia->OnClick = [this](TComponent*) { Ocorrencia(b_modifica_ocorrencia, TChamada::Altera); };
    SpeedButton5->OnClick = [this](TComponent*) { Ocorrencia(SpeedButton5, TChamada::Exclui); };
    auto* a = new QVBoxLayout(tsArmazem);
    DBGrid2 = new TDBGrid(this, tsArmazem, QStringLiteral("DBGrid2"));
    DBGrid2->setColumns({readOnlyColumn("NOME", "Nome", 160), readOnlyColumn("ENDERECO", "Endereço", 160),
                         readOnlyColumn("BAIRRO", "Bairro", 100), readOnlyColumn("CIDADE", "Cidade", 100), readOnlyColumn("ESTADO", "UF", 40),
                         readOnlyColumn("CEP", "CEP", 80), readOnlyColumn("UNIDADE_MEDIDA", "Unidade Medida", 60),
                         readOnlyColumn("CAPACIDADE_ARMAZENAMENTO", "Capacidade", 90), readOnlyColumn("OBSERVACAO", "Observação", 160)});
    DBGrid2->setDataSource(&dsArmazem);
    DBGrid2->ReadOnly = true;
    a->addWidget(DBGrid2);
    botoes(tsArmazem, a, {{&btnAddArmazem, {"btnAddArmazem", "&Adiciona"}}, {&btnModificaArmazem, {"btnModificaArmazem", "&Modifica"}},
                          {&btnExcluiArmazem, {"btnExcluiArmazem", "&Exclui"}}});
    btnAddArmazem->OnClick = [this](TComponent*) { Armazem(btnAddArmazem, TChamada::Novo); };
    btnModificaArmazem->OnClick = [this](TComponent*) { Armazem(btnModificaArmazem, TChamada::Altera); };
    btnExcluiArmazem->OnClick = [this](TComponent*) { Armazem(btnExcluiArmazem, TChamada::Exclui); };
  }
  {  // "Contas Bancárias"
    auto* g = new QGridLayout(TabSheet1);
    DBGrid4 = new TDBGrid(this, TabSheet1, QStringLiteral("DBGrid4"));
    DBGrid4->setColumns({readOnlyColumn("CODIGO_BANCO", "Banco", 50), readOnlyColumn("NOME_BANCO", "Descrição", 160),
                         readOnlyColumn("AGENCIA", "Agência", 70), readOnlyColumn("DIGITO_AGENCIA", "DV", 30),
                         readOnlyColumn("CONTA", "Conta", 90), readOnlyColumn("DIGITO_CONTA", "DV", 30),
                         readOnlyColumn("DESCRICAO_TIPO_CONTA", "Tipo", 70), readOnlyColumn("DESCRICAO_ATIVA", "Ativa", 50),
                         readOnlyColumn("NOME", "Favorecido", 200)});
    DBGrid4->setDataSource(&DsContaCorrenteEntidade);
    DBGrid4->ReadOnly = true;
    // Inactive accounts in italics, light text on the dark shadow.
    DBGrid4->OnDrawColumnCell = [](TComponent*, TGridCell& cell) {
      if (cell.Value(QStringLiteral("ATIVA")).toInt() == 1)
        return;
      cell.Background = QApplication::palette().color(QPalette::Shadow);
      cell.TextColor = QApplication::palette().color(QPalette::HighlightedText);
    };
    // The grid's current delegate is read before the new one takes its place, and the new one
    // draws through it. The colours set by the draw event therefore keep working.
    DBGrid4->setItemDelegate(new ItalicoInativa(DBGrid4, DBGrid4->itemDelegate()));
    DBGrid4->OnDblClick = [this](TComponent* s) { SpeedButton6Click(s); };
    SpeedButton4 = new TSpeedButton(this, TabSheet1, QStringLiteral("SpeedButton4"), QStringLiteral("&Adiciona"));
    SpeedButton6 = new TSpeedButton(this, TabSheet1, QStringLiteral("SpeedButton6"), QStringLiteral("&Modifica"));
    SpeedButton7 = new TSpeedButton(this, TabSheet1, QStringLiteral("SpeedButton7"), QStringLiteral("&Exclui"));
    SpeedButton4->OnClick = [this](TComponent* s) { SpeedButton4Click(s); };
    SpeedButton6->OnClick = [this](TComponent* s) { SpeedButton6Click(s); };
    SpeedButton7->OnClick = [this](TComponent* s) { SpeedButton7Click(s); };
    g->addWidget(DBGrid4, 0, 0, 4, 1);
    g->addWidget(SpeedButton4, 0, 1);
    g->addWidget(SpeedButton6, 1, 1);
    g->addWidget(SpeedButton7, 2, 1);
    g->setRowStretch(3, 1);
  }
  FirstTabField = dbeVendedor;

  // ---- the lookup family
  const auto liga = [&](TDBEdit* e, TSpeedButton* b, const char* codigo, const char* descricao, const QString& sql, int resultado,
                        const char* tabela, const char* coluna, const char* chave, const char* condicao = "") {
    // The entry lives in campos_ and its address is kept: callers receive a pointer, and the
    // account button's handler captures one. Entries must not move in memory when further lookups
    // are added.
    TCampoCodigo& c = campos_.emplace_back();
    c.DataSet = &qryFornecedor;
    c.CampoCodigo = QLatin1String(codigo);
    c.CampoDescricao = QLatin1String(descricao);
    c.Edit = e;
    c.Botao = b;
    c.Sql = sql;
    c.Dialogo = TCampoCodigo::TDialogo::Pesquisa;
    c.WordSearch = true;
    c.ResultField = resultado;
    c.Tabela = QLatin1String(tabela);
    c.ColunaDescricao = QLatin1String(coluna);
    c.ColunaChave = QLatin1String(chave);
    c.Condicao = QLatin1String(condicao);
    // The entry is returned before it is connected, so that a caller can still set Saida or
    // AbrePesquisa. Liga() comes last, when the description of the lookup is complete.
    return &c;
  };
  // The result column counts from 1. This search lists the name first and the code second, so 2
  // brings back the bank code; the two model searches list the code first and use 1. Changing the
  // order of a SELECT means changing this number.
  liga(dbeBanco, sbPesquisaBanco, "CODIGO_BANCO", "DESCRICAO_BANCO",
       QStringLiteral("SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM ZORDA_FIN.BANCO WHERE NOME LIKE :wordsearch ORDER BY NOME"), 2,
       "ZORDA_FIN.BANCO", "NOME", "CODIGO_BANCO")
      ->Liga();
  liga(DBEdit26, b_layout, "ID_LAYOUT_ORDEM_COMPRA", "LAYOUT_ORDEM_COMPRA",
       QStringLiteral("SELECT DESCRICAO \"Descrição\", ID_LAYOUT_ORDEM_COMPRA \"Código\" FROM ZORDA_MAT.LAYOUT_ORDEM_COMPRA"
                      " WHERE DESCRICAO LIKE :wordsearch ORDER BY DESCRICAO"),
       2, "ZORDA_MAT.LAYOUT_ORDEM_COMPRA", "DESCRICAO", "ID_LAYOUT_ORDEM_COMPRA")
      ->Liga();
  liga(DBEdit31, b_Tipo, "CODIGO_TIPO_FORNECEDOR", "DESCRICAO",
       QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_TIPO_FORNECEDOR \"Código\" FROM ZORDA_MAT.TIPO_FORNECEDOR"
                      " WHERE DESCRICAO LIKE :wordsearch ORDER BY DESCRICAO"),
       2, "ZORDA_MAT.TIPO_FORNECEDOR", "DESCRICAO", "CODIGO_TIPO_FORNECEDOR")
      ->Liga();
  {
    // The search offers active reception models, but a code can also be typed by hand. Saida
    // therefore points to the form's own exit check, which tests existence, the active mark and
    // the reception mark and can refuse the value.
    TCampoCodigo* c = liga(DBE_RecModeloArquivoFornecedor, Btn_RecModeloArquivo, "ID_LAYOUT_ARQUIVO_EXP_REC", "DESCRICAO_MODELO_ARQUIVO",
                           QStringLiteral("SELECT ID_LAYOUT_ARQUIVO_EXP_REC \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_VEN.LAYOUT_ARQUIVO_EXP_REC"
                                          " WHERE RECEPCAO = 1 AND ATIVO = 1 AND DESCRICAO LIKE :wordsearch ORDER BY DESCRICAO"),
                           1, "", "", "");
    c->Saida = [this] { DBE_RecModeloArquivoFornecedorExit(DBE_RecModeloArquivoFornecedor); };
    c->AbrePesquisa = pesquisaComTitulo(t("Pesquisa Modelo Arquivo"), 1);
    c->Liga();
  }
  {
    // Works like the file model above, with its own exit check and its own window title. These
    // models have no reception mark, so the search and the check look at ATIVO alone.
    TCampoCodigo* c = liga(DBE_RecModeloEtiquetaFornecedor, Btn_RecModeloEtiqueta, "ID_LAYOUT_ETIQUETA_TERCEIROS", "DESCRICAO_MODELO_ETIQUETA",
                           QStringLiteral("SELECT ID_LAYOUT_ETIQUETA_TERCEIROS \"Código\", DESCRICAO \"Descrição\", LEITURAS \"Leituras\""
                                          " FROM ZORDA_VEN.LAYOUT_ETIQUETA_TERCEIROS WHERE ATIVO = 1 AND DESCRICAO LIKE :wordsearch"
                                          " ORDER BY DESCRICAO"),
                           1, "", "", "");
    c->Saida = [this] { DBE_RecModeloEtiquetaFornecedorExit(DBE_RecModeloEtiquetaFornecedor); };
    c->AbrePesquisa = pesquisaComTitulo(t("Pesquisa Modelo Etiqueta"), 1);
    c->Liga();
  }
  {
    // DISTINCT keeps an account with the same number, description and classification in several
    // companies from being listed once per company. The search and the exit check share
    // kContasFornecedor, so what can be chosen is what the check accepts.
    TCampoCodigo* c = liga(dbeContaContabil, sbPesquisaContaContabil, "CONTA", "DESCRICAO_CONTA",
                           QStringLiteral("SELECT DISTINCT C.CONTA \"Conta\", C.DESCRICAO \"Descrição\", C.CLASSIFICACAO \"Classificação\"") +
                               QLatin1String(kContasFornecedor) + QStringLiteral(" AND C.DESCRICAO LIKE :wordsearch ORDER BY C.CLASSIFICACAO"),
                           1, "", "", "");
    c->Saida = [this] { dbeContaContabilExit(dbeContaContabil); };
    c->Liga();
    // The notice of the accounts the user may choose comes before the lookup, which goes on.
    sbPesquisaContaContabil->OnClick = [this, c](TComponent*) {
      ContaAnalitica.VerificaContas(0);
      c->BotaoClick();
    };
  }
  {
    // The history is chosen by its code; DBEdit3Exit fills in the description, and antesDeGravar
    // turns the code into the ID_HISTORICO that is stored.
    TCampoCodigo* c = liga(DBEdit3, PesquisaHistorico, "CODIGO_HISTORICO", "DESCRICAO_HISTORICO",
                           QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_HISTORICO \"Código\" FROM ZORDA_FIS.HISTORICO"
                                          " WHERE DESCRICAO LIKE :wordsearch ORDER BY DESCRICAO"),
                           2, "", "", "");
    c->Saida = [this] { DBEdit3Exit(DBEdit3); };
    c->Liga();
  }
  MontaMenus();
}

// Gives every list of the form except the block history a popup menu with shortcuts. It runs at
// the end of the constructor because it copies the button pointers, which have to be set by then.
void TF_Entidade2_Fornecedor::MontaMenus() {
  struct Item {
    const char* Caption;
    TShortCut Atalho;
    TSpeedButton* Botao;
  };
  const TShortCut insere = ShortCut(VK_INSERT), modifica = ShortCut(VK_RETURN), exclui = ShortCut(VK_DELETE, Qt::ControlModifier);
  // Each list's popup menu: its items click the list's buttons, which keep their own rules.
  const auto menu = [this](TCustomDBGrid* lista, std::initializer_list<Item> itens) {
    auto* m = new TPopupMenu(this, lista->objectName() + QStringLiteral("Popup"));
    int n = 0;
    for (const Item& i : itens) {
      auto* item = new TMenuItem(this, m, lista->objectName() + QStringLiteral("Item%1").arg(++n), t(i.Caption), i.Atalho);
      // The pointer is copied out of the item first: the list of items is gone when the
      // constructor ends, while the menu's handler stays. Clicking the button keeps one path for
      // menu, shortcut and mouse.
      TSpeedButton* b = i.Botao;
      item->OnClick = [b](TComponent*) { b->Click(); };
    }
    lista->PopupMenu = m;
  };
  menu(DBGrid3, {{"&Adiciona", insere, SpeedButton2}, {"&Exclui", exclui, SpeedButton3}});
  menu(dbeContabilidade, {{"Adiciona", insere, sbInsCtaCateg}, {"Exclui", exclui, sbDelCtaCateg}});
  menu(dbgGrupoFornecedor, {{"&Adiciona", insere, sbInsGrupoFornecedor},
                            {"&Modifica", modifica, sbEditGrupoFornecedor},
                            {"&Exclui", exclui, sbDelGrupoFornecedor},
                            {"Adiciona Todos", TShortCut{}, sbAdicionaTodosGrupoFornecedor}});
  menu(DBGrid5, {{"&Adiciona", insere, sbInsMaterialFornecedor},
                 {"&Modifica", modifica, sbEditMaterialFornecedor},
                 {"&Exclui", exclui, sbDelMaterialFornecedor}});
  menu(DBGrid1, {{"&Adiciona", insere, SpeedButton1}, {"&Modifica", modifica, b_modifica_ocorrencia}, {"&Exclui", exclui, SpeedButton5}});
  menu(DBGrid2, {{"&Adiciona", insere, btnAddArmazem}, {"&Modifica", modifica, btnModificaArmazem}, {"&Exclui", exclui, btnExcluiArmazem}});
  menu(DBGrid4, {{"&Adiciona", insere, SpeedButton4}, {"&Modifica", modifica, SpeedButton6}, {"&Exclui", exclui, SpeedButton7}});
}

// The components are destroyed explicitly, ahead of the member queries and data sources. The
// global is cleared only if it is this form, so a form opened meanwhile keeps its entry.
TF_Entidade2_Fornecedor::~TF_Entidade2_Fornecedor() {
  // The controls bound to the form's queries go while those are whole.
  destroyComponents();
  if (F_Entidade2_Fornecedor == this)
    F_Entidade2_Fornecedor = nullptr;
}

// Finds a lookup by the column it edits, with a plain search through the few entries. An unknown
// column gives nullptr, which the caller has to test; the entry stays owned by the form.
TCampoCodigo* TF_Entidade2_Fornecedor::CampoCodigo(const QString& coluna) {
  for (TCampoCodigo& c : campos_)
    if (c.CampoCodigo == coluna)
      return &c;
  return nullptr;
}

bool TF_Entidade2_Fornecedor::editando() const { return Contrato.Editando(); }

// The code that ties the child rows to this supplier. A dataset that is closed or has no row gives
// an empty QVariant; a row being inserted counts even though the dataset may still be empty. Bound
// to a query the empty value matches no row, so the lists open empty instead of failing.
QVariant TF_Entidade2_Fornecedor::CodigoFornecedor() const {
  if (!qryFornecedor.isActive() || (qryFornecedor.isEmpty() && qryFornecedor.state() != DataSetState::Insert))
    return {};
  return qryFornecedor.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value();
}

// ------------------------------------------------------------------ the row

void TF_Entidade2_Fornecedor::novoRegistro(DataSet& ds) {
  // Starting choices in the terms of the radio groups: material supplier ("M"), active ("A"),
  // current account ("1"), good balances ("B"), quotations by web ("W"). The four marks start at 0
  // so that they hold a number.
  const std::pair<const char*, QVariant> valores[] = {
      {"TIPO_FORNECEDOR", QStringLiteral("M")}, {"SITUACAO", QStringLiteral("A")},        {"TIPO_CONTA", QStringLiteral("1")},
      {"BALANCO_ATUAL", QStringLiteral("B")},   {"BALANCO_ULTIMO", QStringLiteral("B")},  {"BALANCO_PENULTIMO", QStringLiteral("B")},
      {"PRECO_JUSTO", 0},                       {"QUALIDADE", 0},                         {"PONTUALIDADE", 0},
      {"ATENDIMENTO", 0},                       {"FORMA_ENVIO_COTACAO", QStringLiteral("W")}, {"FORMA_CALCULO_DIFAL", QStringLiteral("U")}};
  for (const auto& [c, v] : valores)
    ds.fieldByName(QLatin1String(c)).setValue(v);
}

// Completes a new row with values from outside the form. The default account comes from the
// general configuration; when none is configured the join gives no row and the account stays
// blank, to be filled by hand. The three account fields are set together so that number, code and
// description agree.
void TF_Entidade2_Fornecedor::depoisDeInserir(DataSet& ds) {
  Query c(&DataModule_Library->Database1);
  c.sql().setText(QStringLiteral("SELECT CC.CONTA, CC.CODIGO_CONTA_CONTABIL, CC.DESCRICAO FROM ZORDA.CONFIG_ZORDA Z"
                                 " JOIN ZORDA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = Z.CONTA_CONTABIL_DEFAULT_FORNEC"));
  c.open();
  if (!c.isEmpty()) {
    ds.fieldByName(QStringLiteral("CONTA")).setValue(c.fieldByName(QStringLiteral("CONTA")).value());
    ds.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).setValue(c.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
    ds.fieldByName(QStringLiteral("DESCRICAO_CONTA")).setValue(c.fieldByName(QStringLiteral("DESCRICAO")).value());
  }
  // The withholding mark starts at 1 for a single configured company country and at 0 for any
  // other. A missing setting reads as 0 and so also gives 0. It is just a default, which the user
  // can change in the "Fiscal" tab.
  ds.fieldByName(QStringLiteral("SUJEITO_RETENCAO_IVA")).setValue(RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860 ? 1 : 0);
  const std::pair<const char*, QVariant> valores[] = {{"SUJEITO_PRAZO_FIXO_VECTO", 0},       {"PREVIDENCIA_SOBRE_RECEITA_BRU", 0},
                                                      {"FORMA_LANCAMENTO", QStringLiteral("B")}, {"LIMINAR_EXCLUIR_ICMS_BASE_PIS", 0},
                                                      {"FORMA_CALCULO_DIFAL", QStringLiteral("U")}, {"NATUREZA_ESTABELECIMENTO", 0}};
  for (const auto& [col, v] : valores)
    ds.fieldByName(QLatin1String(col)).setValue(v);
}

// Runs on every change of the row's data or state. Saving is offered while an active entity's row
// is being edited. The agency opens once the bank's name is known: typing an unknown bank code
// leaves DESCRICAO_BANCO empty and the agency closed. The pointer tests cover calls made while the
// form is still being built.
void TF_Entidade2_Fornecedor::aoMudarLinha() {
  if (B_Grava)
    B_Grava->setEnabled(Contrato.EntidadeAtiva() && editando());
  if (dbeAgencia && qryFornecedor.isActive())
    dbeAgencia->setEnabled(!qryFornecedor.fieldByName(QStringLiteral("DESCRICAO_BANCO")).asString().isEmpty());
}

// Ends a failed check: message, tab, focus, then a silent abort, which is an exception. It does
// not return, so the caller's next lines can rely on the condition it tested. A null tab or
// control skips that step.
void TF_Entidade2_Fornecedor::recusa(const QString& texto, TTabSheet* aba, QWidget* foco) {
  MessageDlg(texto, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  if (aba)
    PageControl1->setActivePage(aba);
  // The tab is activated first because a control on a hidden page is not visible and would be
  // passed over by this test. Disabled controls are passed over too.
  if (foco && foco->isEnabled() && foco->isVisible())
    foco->setFocus();
  zorda::data::abortSilently();
}

// The checks of the row, run before it is posted, in the order the user meets them. The first
// refusal stops the post and leaves the row in edit. Besides checking, it turns the typed codes
// into the internal ids the statements store, so a row must not reach the table by a path that
// skips this handler.
void TF_Entidade2_Fornecedor::antesDeGravar(DataSet& ds) {
  const auto campo = [&ds](const char* c) -> zorda::data::Field& { return ds.fieldByName(QLatin1String(c)); };
  // The mode decides which model is required: "0" needs the file model and "1" the label model.
  // The other modes, and an empty one, require neither.
  const QString modo = campo("FORMA_RECEPCAO_PROD_MAT").asString();
  // 1 and 2. The models the receiving mode needs.
  if (campo("ID_LAYOUT_ARQUIVO_EXP_REC").isNull() && modo == u"0")
    recusa(t("Campo Modelo Arquivo é obrigatório preenchimento!\nFoi selecionada a Forma Recepção Produtos/Materiais \"") +
               textoFormaRecepcao(QStringLiteral("0")) + QStringLiteral("\"!"),
           tbsRecebimento, DBE_RecModeloArquivoFornecedor);
  if (campo("ID_LAYOUT_ETIQUETA_TERCEIROS").isNull() && modo == u"1")
    recusa(t("Campo Modelo Etiqueta obrigatório preenchimento!\nFoi selecionada a Forma Recepção Produtos/Materiais \"") +
               textoFormaRecepcao(QStringLiteral("1")) + QStringLiteral("\"!"),
           tbsRecebimento, DBE_RecModeloEtiquetaFornecedor);
  // 3. The account: a last-level account of that number, active.
  if (campo("CONTA").isNull()) {
    // An emptied account number also empties the internal code; otherwise the row would go on
    // pointing to the former account, as only the code is stored.
    campo("CODIGO_CONTA_CONTABIL").clear();
  } else {
    Query c(&DataModule_Library->Database1);
    // Accounts with children are left out by the query, so a group account is reported as not
    // registered. Should several accounts carry the number, the ORDER BY makes the choice stable:
    // the one with the lowest internal code is taken.
    c.sql().setText(QStringLiteral("SELECT CODIGO_CONTA_CONTABIL, NVL(ATIVA, 0) ATIVA FROM ZORDA_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA"
                                   " AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL) = 0"
                                   " ORDER BY CODIGO_CONTA_CONTABIL"));
    c.paramByName(QStringLiteral("CONTA")).setValue(campo("CONTA").value());
    c.open();
    if (c.isEmpty())
      recusa(t("Conta Contábil não cadastrada!"), nullptr, dbeContaContabil);
    if (c.fieldByName(QStringLiteral("ATIVA")).asFloat() == 0)
      recusa(t("Conta Contábil informada está desativada!"), nullptr, dbeContaContabil);
    campo("CODIGO_CONTA_CONTABIL").setValue(c.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
  }
  // 4. The history by its code.
  campo("ID_HISTORICO").setValue(vazio(campo("CODIGO_HISTORICO"))
                                     ? QVariant()
                                     : valor(QStringLiteral("SELECT ID_HISTORICO FROM ZORDA_FIS.HISTORICO WHERE CODIGO_HISTORICO = :C"),
                                             {{"C", campo("CODIGO_HISTORICO").value()}}));
  // 5. The supplier type by its code.
  if (vazio(campo("CODIGO_TIPO_FORNECEDOR"))) {
    campo("ID_TIPO_FORNECEDOR").clear();
  } else {
    // Unlike an empty type, which is allowed and clears the id, a code that finds no type is
    // refused, so a mistyped code cannot silently erase the supplier's type.
    const QVariant id = valor(QStringLiteral("SELECT ID_TIPO_FORNECEDOR FROM ZORDA_MAT.TIPO_FORNECEDOR WHERE CODIGO_TIPO_FORNECEDOR = :C"),
                              {{"C", campo("CODIGO_TIPO_FORNECEDOR").value()}});
    if (id.isNull())
      recusa(t("Tipo Fornecedor Inválido !"), nullptr, DBEdit31);
    campo("ID_TIPO_FORNECEDOR").setValue(id);
  }
  // 6 and 7. The sanitary body of an inspected raw-material supplier.
  const QString sif = campo("SIF").asString().trimmed();
  // A raw-material supplier with a SIF number must name the sanitary body. With type "P", SIF
  // "1234" and no body the save is refused; with type "M" the same data passes.
  if (campo("TIPO_FORNECEDOR").asString().trimmed() == u"P" && !sif.isEmpty() && campo("ORGAO_SANITARIO").asString().trimmed().isEmpty())
    recusa(t("Atenção! Órgão Sanitário deve ser informado! Por favor, verifique!!"), tbsRecebimento, DBLkCB_Orgao_Sanitario);
  // The body has no meaning without an inspection number, so it is removed when SIF is empty. The
  // order matters: the demand above looks at the body before this step can clear it.
  if (sif.isEmpty() && !campo("ORGAO_SANITARIO").asString().isEmpty())
    campo("ORGAO_SANITARIO").clear();
  // 8. The payment form's data.
  const QString forma = campo("FORMA_LANCAMENTO").asString();
  // Each payment form has its own demands: "P" needs the kind of key and the key, "D" needs bank,
  // agency and account, and "B" asks for nothing here.
  if (forma == u"P") {
    const QString tipo = campo("TIPO_CHAVE").asString();
    const QString chave = campo("CHAVE_PIX").asString();
    if (tipo.isEmpty())
      recusa(t("Atenção! É obrigatório informar o Tipo Chave Pix! Por favor, verifique!!"), tsInformacoes, rdgTipoChavePix);
    if (chave.isEmpty())
      recusa(t("Atenção! É obrigatório informar a Chave Pix! Por favor, verifique!!"), tsInformacoes, memChavePix);
    // The lengths are counted without outer spaces. A CPF has 11 digits and a CNPJ 14, so a key of
    // 12 is refused. A phone needs at least 14 characters: "+55" and eleven digits.
    const int n = int(chave.trimmed().size());
    if (tipo == u"02" && !chave.contains(u'@'))
      recusa(t("Padrão tipo chave E-mail está incorreto! Por favor, verifique!"), nullptr, nullptr);
    if (tipo == u"03" && n != 11 && n != 14)
      recusa(t("Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!"), nullptr, nullptr);
    if (tipo == u"01" && n < 14)
      recusa(t("Padrão tipo chave Telefone está incorreto! Por favor, verifique!"), nullptr, nullptr);
  } else if (forma == u"D") {
    // Blank-only values count as missing here, so a space typed into the agency does not satisfy
    // the rule. Each refusal opens the first tab and puts the cursor in the missing field.
    if (vazio(campo("CODIGO_BANCO")))
      recusa(t("Atenção! É obrigatório informar o Banco! Por favor, verifique!!"), tsInformacoes, dbeBanco);
    if (vazio(campo("CODIGO_AGENCIA")))
      recusa(t("Atenção! É obrigatório informar a Agência! Por favor, verifique!!"), tsInformacoes, dbeAgencia);
    if (vazio(campo("CONTA_CORRENTE_FORNECEDOR")))
      recusa(t("Atenção! É obrigatório informar a Conta! Por favor, verifique!!"), tsInformacoes, dbeContaCorrente);
  }
}

// ------------------------------------------------------------------ field rules

void TF_Entidade2_Fornecedor::ResetaModelos() {
  // Outside editing there is nothing to clear, and assigning to the fields of a row in browse
  // state would be an error. The test is needed because PageControl1Change calls this at every
  // change of tab.
  if (!editando())
    return;
  const QString modo = qryFornecedor.fieldByName(QStringLiteral("FORMA_RECEPCAO_PROD_MAT")).asString();
  const auto limpa = [this](const char* id, const char* descricao) {
    qryFornecedor.fieldByName(QLatin1String(id)).clear();
    qryFornecedor.fieldByName(QLatin1String(descricao)).clear();
  };
  // Which model survives depends on the mode: "0" keeps the file model, "1" and "4" keep the label
  // model, and "2", "3" or no mode keep neither. Id and description are cleared together so that
  // the screen does not show the name of a model that is gone.
  const bool etiqueta = modo == u"0" || modo.isEmpty() || modo == u"2" || modo == u"3";
  const bool arquivo = modo == u"1" || modo == u"4" || modo.isEmpty() || modo == u"2" || modo == u"3";
  if (etiqueta)
    limpa("ID_LAYOUT_ETIQUETA_TERCEIROS", "DESCRICAO_MODELO_ETIQUETA");
  if (arquivo)
    limpa("ID_LAYOUT_ARQUIVO_EXP_REC", "DESCRICAO_MODELO_ARQUIVO");
}

// SIF and sanitary body can be edited for raw material, the second item of the group; for material
// they are disabled and grey. The values are not touched here, so switching back and forth loses
// nothing on the screen.
void TF_Entidade2_Fornecedor::HabilitaSIF() {
  const bool materiaPrima = cxDBRadioGroup7->ItemIndex() == 1;
  for (QWidget* w : std::initializer_list<QWidget*>{DBEditCodigoInspecao, DBLkCB_Orgao_Sanitario}) {
    w->setEnabled(materiaPrima);
    pinta(w, materiaPrima ? kBranco : kCinza);
  }
}

// A new kind of key starts from an empty key, as the text typed for the former kind would not fit.
// The memo is always emptied, the field only while the row is in edit, since it cannot be assigned
// otherwise.
void TF_Entidade2_Fornecedor::rdgTipoChavePixClick(TComponent*) {
  // The largest key by position in the group: phone 14, e-mail 77, CPF/CNPJ 14, random key 40.
  // With nothing chosen the index is -1 and the limit 0, which memChavePixKeyPress reads as no
  // limit.
  static const int kTamanhos[] = {14, 77, 14, 40};
  const int i = rdgTipoChavePix->ItemIndex();
  TamanhoChavePix = i >= 0 && i < 4 ? kTamanhos[i] : 0;
  memChavePix->setPlainText(QString());
  if (editando())
    qryFornecedor.fieldByName(QStringLiteral("CHAVE_PIX")).clear();
}

// Filters one key before the memo receives it; replacing it with a null character drops it. Text
// that does not come key by key, such as a paste, is not seen here, and the form of the key is
// checked again on leaving and on saving.
void TF_Entidade2_Fornecedor::memChavePixKeyPress(TComponent*, QChar& Key) {
  const int i = rdgTipoChavePix->ItemIndex();
  // At the limit further characters are dropped, with two exceptions: backspace, and a selection,
  // because the typed character then replaces text instead of lengthening it.
  if (TamanhoChavePix > 0 && Key != QChar(8) && memChavePix->toPlainText().size() >= TamanhoChavePix &&
      !memChavePix->textCursor().hasSelection()) {
    Key = QChar();
    return;
  }
  // E-mail and random keys take any character. Phone and CPF/CNPJ go on to the filter that accepts
  // the digits 0 to 9 and backspace.
  if (i != 0 && i != 2)
    return;
  if (!(Key.isDigit() && Key.unicode() < 128) && Key != QChar(8)) {
    Key = QChar();
    return;
  }
  const QString texto = memChavePix->toPlainText();
  // The country prefix is added when the second digit of a phone is typed: the memo holds "1",
  // becomes "+551", and the pending digit then follows. Typing 1 and 1 thus gives "+5511".
  if (i == 0 && texto.size() == 1 && texto[0].isDigit()) {
    memChavePix->setPlainText(QStringLiteral("+55") + texto);
    // setPlainText puts the cursor back at the start, so it is moved to the end; otherwise the
    // pending digit would land before the "+".
    QTextCursor c = memChavePix->textCursor();
    c.movePosition(QTextCursor::End);
    memChavePix->setTextCursor(c);
  }
}

// Checks the key as it stands on the screen and answers with true or false instead of aborting, so
// it can serve the exit event and the save alike. The payment form is not considered.
bool TF_Entidade2_Fornecedor::VerificaChavePix() {
  const int i = rdgTipoChavePix->ItemIndex();
  const QString chave = memChavePix->toPlainText();
  // An empty e-mail key passes here, and antesDeGravar demands one when the payment form is PIX.
  // For CPF/CNPJ an empty key fails, as its length 0 is neither 11 nor 14.
  if (i == 1 && !chave.isEmpty() && !chave.contains(u'@')) {
    MessageDlg(t("Padrão tipo chave E-mail está incorreto! Por favor, verifique!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return false;
  }
  const int n = int(chave.trimmed().size());
  if (i == 2 && n != 11 && n != 14) {
    MessageDlg(t("Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return false;
  }
  return true;
}

void TF_Entidade2_Fornecedor::DBE_RecModeloArquivoFornecedorExit(TComponent*) {
  if (!editando())
    return;
  // The text still in the edit is moved into the field first; without this the check would read
  // the value from before the typing.
  DBE_RecModeloArquivoFornecedor->UpdateRecord();
  auto& id = qryFornecedor.fieldByName(QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC"));
  auto& descricao = qryFornecedor.fieldByName(QStringLiteral("DESCRICAO_MODELO_ARQUIVO"));
  if (vazio(id)) {
    descricao.clear();
    return;
  }
  Query q(&DataModule_Library->Database1);
  q.sql().setText(QStringLiteral("SELECT DESCRICAO, NVL(ATIVO, 0) ATIVO, NVL(RECEPCAO, 0) RECEPCAO FROM ZORDA_VEN.LAYOUT_ARQUIVO_EXP_REC"
                                 " WHERE ID_LAYOUT_ARQUIVO_EXP_REC = :ID"));
  q.paramByName(QStringLiteral("ID")).setValue(id.value());
  q.open();
  // The description is set before the tests, to the one found or to nothing, so the screen does
  // not keep the name of the model entered before.
  descricao.setValue(q.isEmpty() ? QVariant() : q.fieldByName(QStringLiteral("DESCRICAO")).value());
  // An id without a model, or a model without a description, is treated as unknown. The focus is
  // put back on the edit and the id cleared before the abort, so that the refused number is not
  // kept.
  if (descricao.asString().isEmpty()) {
    TCampoCodigo::Foca(DBE_RecModeloArquivoFornecedor);
    MessageDlg(t("O Modelo Arquivo escolhido não existe ou ainda não foi cadastrado!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    id.clear();
    zorda::data::abortSilently();
  }
  // Refuses a model that exists but cannot be used. Both fields are emptied, as the description
  // has already been filled, and the abort keeps the remaining tests from running.
  const auto recusaModelo = [&](const QString& texto) {
    MessageDlg(texto, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    id.clear();
    descricao.clear();
    zorda::data::abortSilently();
  };
  // The query turns a NULL mark into 0, so a model never marked as active is refused like an
  // inactive one. An inactive model that is also no reception model gets this first message alone.
  if (q.fieldByName(QStringLiteral("ATIVO")).asFloat() == 0)
    recusaModelo(t("O Modelo Arquivo escolhido não está Ativo! Por favor, verifique o Cadastro de Layout Arquivo Expedição/Recepção!"));
  if (q.fieldByName(QStringLiteral("RECEPCAO")).asFloat() == 0)
    recusaModelo(t("O Modelo Arquivo escolhido não é do Tipo \"Recepção\"! Por favor, verifique o Cadastro de Layout Arquivo "
                   "Expedição/Recepção!"));
}

void TF_Entidade2_Fornecedor::DBE_RecModeloEtiquetaFornecedorExit(TComponent*) {
  if (!editando())
    return;
  // The same steps as for the file model: take over the typed text, look it up, show its name,
  // refuse what is unknown or inactive. There is no reception mark to test here.
  DBE_RecModeloEtiquetaFornecedor->UpdateRecord();
  auto& id = qryFornecedor.fieldByName(QStringLiteral("ID_LAYOUT_ETIQUETA_TERCEIROS"));
  auto& descricao = qryFornecedor.fieldByName(QStringLiteral("DESCRICAO_MODELO_ETIQUETA"));
  if (vazio(id)) {
    descricao.clear();
    return;
  }
  Query q(&DataModule_Library->Database1);
  q.sql().setText(QStringLiteral("SELECT DESCRICAO, NVL(ATIVO, 0) ATIVO FROM ZORDA_VEN.LAYOUT_ETIQUETA_TERCEIROS"
                                 " WHERE ID_LAYOUT_ETIQUETA_TERCEIROS = :ID"));
  q.paramByName(QStringLiteral("ID")).setValue(id.value());
  q.open();
  descricao.setValue(q.isEmpty() ? QVariant() : q.fieldByName(QStringLiteral("DESCRICAO")).value());
  if (descricao.asString().isEmpty()) {
    TCampoCodigo::Foca(DBE_RecModeloEtiquetaFornecedor);
    MessageDlg(t("Modelo Etiqueta escolhido não existe ou ainda não foi cadastrado no Layout Etiqueta Terceiros!"), TMsgDlgType::mtError,
               TMsgDlgBtn::mbOK);
    id.clear();
    zorda::data::abortSilently();
  }
  if (q.fieldByName(QStringLiteral("ATIVO")).asFloat() == 0) {
    MessageDlg(t("Modelo Etiqueta escolhido não está Ativo!  Por favor, verifique o Cadastro de Layout Etiqueta Terceiros!"),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    id.clear();
    descricao.clear();
    zorda::data::abortSilently();
  }
}

// Checks the typed account when its field is left. A refused number stays in the field, with the
// focus on it and no description, for the user to correct. The internal code is not set here:
// antesDeGravar finds it when the row is posted.
void TF_Entidade2_Fornecedor::dbeContaContabilExit(TComponent*) {
  if (!editando())
    return;
  dbeContaContabil->UpdateRecord();
  auto& conta = qryFornecedor.fieldByName(QStringLiteral("CONTA"));
  if (vazio(conta)) {
    qryFornecedor.fieldByName(QStringLiteral("DESCRICAO_CONTA")).clear();
    return;
  }
  // The description is the one found (none for an account that is no supplier account), then the check.
  const QVariant d = valor(QStringLiteral("SELECT C.DESCRICAO") + QLatin1String(kContasFornecedor) + QStringLiteral(" AND C.CONTA = :CONTA"),
                           {{"CONTA", conta.value()}});
  qryFornecedor.fieldByName(QStringLiteral("DESCRICAO_CONTA")).setValue(d);
  if (d.isNull()) {
    MessageDlg(t("Conta não parametrizada, ou não existe no Norvalis"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    TCampoCodigo::Foca(dbeContaContabil);
    zorda::data::abortSilently();
  }
}

// The description is emptied first and then looked up, so an unknown code leaves it blank. Nothing
// is refused here; the blank description is the sign that the code was not found.
void TF_Entidade2_Fornecedor::DBEdit3Exit(TComponent*) {
  if (!editando())
    return;
  DBEdit3->UpdateRecord();
  auto& descricao = qryFornecedor.fieldByName(QStringLiteral("DESCRICAO_HISTORICO"));
  descricao.clear();
  const auto& codigo = qryFornecedor.fieldByName(QStringLiteral("CODIGO_HISTORICO"));
  if (!vazio(codigo))
    descricao.setValue(valor(QStringLiteral("SELECT DESCRICAO FROM ZORDA_FIS.HISTORICO WHERE CODIGO_HISTORICO = :C"), {{"C", codigo.value()}}));
}

// ------------------------------------------------------------------ blocking

void TF_Entidade2_Fornecedor::AtualizaBloqueio() {
  // Reopens the query for the current supplier and gives the button the caption of the opposite
  // action. The last history entry decides: "B" means blocked and offers the release, while "D" or
  // no entry offers the block.
  Q_Verifica.close();
  Q_Verifica.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(CodigoFornecedor());
  Q_Verifica.open();
  const bool bloqueado = !Q_Verifica.isEmpty() && Q_Verifica.field(0).asString() == u"B";
  b_bloquear->setCaption(bloqueado ? QStringLiteral("Des&bloquear Compra") : QStringLiteral("&Bloquear Compra"));
}

void TF_Entidade2_Fornecedor::b_bloquearClick(TComponent*) {
  // A history row needs a supplier written first.
  if (qryFornecedor.isEmpty() || qryFornecedor.state() == DataSetState::Insert) {
    MessageDlg(t("Grave o Fornecedor antes de bloquear ou desbloquear as compras."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  QString motivo;
  // Cancelling the question for the reason ends the action without an entry.
  if (!InputQuery(QStringLiteral("Motivo"), QStringLiteral("Motivo: "), motivo))
    return;
  // The new entry is the opposite of the last one: after "B" a "D" is written, after "D" or
  // nothing a "B". The state is thus not stored on the supplier but follows from the history.
  const bool bloqueado = !Q_Verifica.isEmpty() && Q_Verifica.field(0).asString() == u"B";
  Query q(&DataModule_Library->Database1);
  q.sql().setText(QStringLiteral("INSERT INTO ZORDA_MAT.HISTORICO_BLOQUEIO_FORNECEDOR (MOTIVO, TIPO, CODIGO_FORNECEDOR)"
                                 " VALUES (:MOTIVO, :TIPO, :CODIGO_FORNECEDOR)"));
  q.paramByName(QStringLiteral("MOTIVO")).setValue(motivo);
  q.paramByName(QStringLiteral("TIPO")).setValue(bloqueado ? QStringLiteral("D") : QStringLiteral("B"));
  q.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(CodigoFornecedor());
  q.execSql();
  // The state is read again first, so the caption and the next click go by the entry just written;
  // then the history list is reopened to show it.
  AtualizaBloqueio();
  qryBloqueio.close();
  qryBloqueio.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(CodigoFornecedor());
  qryBloqueio.open();
}

// ------------------------------------------------------------------ the lists

void TF_Entidade2_Fornecedor::abreListas() {
  // The code is read once for all lists. It runs when the form is created and again after each
  // save, because a new supplier has its code from the save on. Without a code the lists open
  // empty, which leaves them active and ready to be read.
  const QVariant codigo = CodigoFornecedor();
  const auto abre = [&codigo](Query& q) {
    q.close();
    q.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(codigo);
    q.open();
  };
  // The order of the form's creation: groups and their materials, category accounts, the block
  // history, occurrences, warehouses and per-company accounts, then the bank accounts.
  abre(qryGrupoFornecedor);
  // Called in any case, so the material list is also opened when there is no group and no row to
  // move to.
  abreMateriais();
  HabilitaBotoesFornecimento();
  abre(qryContaCategoria);
  abre(qryBloqueio);
  abre(Q_Ocorrencia);
  abre(qryArmazem);
  AbreContasEmpresa();
  AbreContasBancarias();
}

void TF_Entidade2_Fornecedor::abreMateriais() {
  // Without a group row family and group are bound as NULL and the list comes up empty, instead of
  // keeping the materials of the group shown before.
  const bool linha = qryGrupoFornecedor.isActive() && !qryGrupoFornecedor.isEmpty();
  qryFornecimento.close();
  qryFornecimento.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(CodigoFornecedor());
  qryFornecimento.paramByName(QStringLiteral("CODIGO_FAMILIA"))
      .setValue(linha ? qryGrupoFornecedor.fieldByName(QStringLiteral("CODIGO_FAMILIA")).value() : QVariant());
  qryFornecimento.paramByName(QStringLiteral("CODIGO_GRUPO"))
      .setValue(linha ? qryGrupoFornecedor.fieldByName(QStringLiteral("CODIGO_GRUPO")).value() : QVariant());
  qryFornecimento.open();
}

// One place for the five buttons that need a row. A material can be added as soon as there is a
// group, but changed or removed only when the group has materials. For an inactive entity they are
// all off. The first test covers calls made before the buttons exist.
void TF_Entidade2_Fornecedor::HabilitaBotoesFornecimento() {
  if (!sbEditGrupoFornecedor)
    return;
  const bool grupo = qryGrupoFornecedor.isActive() && !qryGrupoFornecedor.isEmpty();
  const bool material = grupo && qryFornecimento.isActive() && !qryFornecimento.isEmpty();
  const bool ativa = Contrato.EntidadeAtiva();
  sbEditGrupoFornecedor->setEnabled(ativa && grupo);
  sbDelGrupoFornecedor->setEnabled(ativa && grupo);
  sbInsMaterialFornecedor->setEnabled(ativa && grupo);
  sbEditMaterialFornecedor->setEnabled(ativa && material);
  sbDelMaterialFornecedor->setEnabled(ativa && material);
}

void TF_Entidade2_Fornecedor::AtualizaGridFamiliaGrupo(int CFornec, int CFamilia, int CGrupo) {
  // Reopens the groups and returns to the row given by its three keys, as reopening loses the
  // position. If the row is not there, the last one becomes current; the delete uses this on
  // purpose with -1, -1, -1, which matches no row.
  qryGrupoFornecedor.close();
  qryGrupoFornecedor.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(CodigoFornecedor());
  qryGrupoFornecedor.open();
  bool achou = false;
  for (qryGrupoFornecedor.first(); !qryGrupoFornecedor.eof(); qryGrupoFornecedor.next())
    if (qryGrupoFornecedor.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asInteger() == CFornec &&
        qryGrupoFornecedor.fieldByName(QStringLiteral("CODIGO_FAMILIA")).asInteger() == CFamilia &&
        qryGrupoFornecedor.fieldByName(QStringLiteral("CODIGO_GRUPO")).asInteger() == CGrupo) {
      achou = true;
      break;
    }
  if (!achou)
    qryGrupoFornecedor.last();
  // Done once more after the search, so the materials and buttons certainly belong to the row the
  // loop stopped on.
  abreMateriais();
  HabilitaBotoesFornecimento();
}

// Reloads the materials of the current group and returns to one of them, or to the last when it is
// gone. The material code is compared as a double, the form in which the callers read and pass it.
void TF_Entidade2_Fornecedor::AtualizaGridMaterial(int CFornec, double CMaterial) {
  abreMateriais();
  bool achou = false;
  for (qryFornecimento.first(); !qryFornecimento.eof(); qryFornecimento.next())
    if (qryFornecimento.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asInteger() == CFornec &&
        qryFornecimento.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asFloat() == CMaterial) {
      achou = true;
      break;
    }
  if (!achou)
    qryFornecimento.last();
  HabilitaBotoesFornecimento();
}

namespace {
// Moves the list to the first row whose column starts with the text, ignoring case.
void localiza(Query& q, const QString& coluna, const QString& texto) {
  if (texto.isEmpty() || !q.isActive() || q.isEmpty())
    return;
  // The position is remembered because the search walks the list itself. A hit leaves the list on
  // the row found; without one it goes back to where the user was.
  const auto marca = q.bookmark();
  // Every change of the text searches again from the top, so the first match in list order wins.
  // With the codes 5, 12 and 120, typing "1" and then "12" stops at 12 both times.
  for (q.first(); !q.eof(); q.next())
    if (q.fieldByName(coluna).asString().startsWith(texto, Qt::CaseInsensitive))
      return;
  q.gotoBookmark(marca);
}
}  // namespace

void TF_Entidade2_Fornecedor::edtPesqFornecimentoChange(TComponent*) {
  // Holds the column for each entry of the selector, in the same order. An index outside 0 to 3,
  // such as -1 for no choice, searches nothing.
  static const char* const colunas[] = {"CODIGO_FAMILIA", "DESCRICAO_FAMILIA", "CODIGO_GRUPO", "DESCRICAO_GRUPO"};
  const int i = cbPesqFornecimento->ItemIndex();
  if (i >= 0 && i < 4)
    localiza(qryGrupoFornecedor, QLatin1String(colunas[i]), edtPesqFornecimento->text());
}

void TF_Entidade2_Fornecedor::edtPesqMatFornecimentoChange(TComponent*) {
  // Entry 0 searches by code and entry 1 by name, matching the two items given to the selector.
  const int i = cbPesqMatFornecimento->ItemIndex();
  if (i >= 0 && i < 2)
    localiza(qryFornecimento, i == 0 ? QStringLiteral("CODIGO_MATERIAL") : QStringLiteral("NOME_MATERIAL"), edtPesqMatFornecimento->text());
}

namespace {
// Creates an editor, lets the caller prepare it and shows it modally. The editor is freed on both
// ways out, after an exception too, which then goes on to the caller. Pointers set in prepara,
// such as the editor's global, refer to an object that lives until this returns.
template <class Editor, class Prepara>
void mostraEditor(TF_Entidade2_Fornecedor& f, Prepara prepara) {
  auto* e = zorda::ui::create<Editor>(&f);
  try {
    prepara(*e);
    e->ShowModal();
  } catch (...) {
    e->Free();
    throw;
  }
  e->Free();
}
}  // namespace

// A group can only be attached to a stored supplier, so the row is saved first if needed. The code
// is read after that, when a new supplier has one. Family and group are passed as -1 and the last
// argument as true for a new link.
void TF_Entidade2_Fornecedor::sbInsGrupoFornecedorClick(TComponent*) {
  if (!GuardaBotaoAba(sbInsGrupoFornecedor))
    return;
  mostraEditor<TF_Entidade2_Fornecedor_Grupo>(*this, [this](TF_Entidade2_Fornecedor_Grupo& e) {
    F_Entidade2_Fornecedor_Grupo = &e;
    e.PreparaDetalhe(CodigoFornecedor().toInt(), -1, -1, true);
  });
}

// Also reached by double click, hence its own tests. The three keys are copied before the editor
// opens, so the list can be reopened on the same row afterwards whatever happened to it meanwhile.
void TF_Entidade2_Fornecedor::sbEditGrupoFornecedorClick(TComponent*) {
  if (!sbEditGrupoFornecedor->isEnabled() || qryGrupoFornecedor.isEmpty())
    return;
  const auto campo = [this](const char* c) { return qryGrupoFornecedor.fieldByName(QLatin1String(c)).asInteger(); };
  const int fornecedor = campo("CODIGO_FORNECEDOR"), familia = campo("CODIGO_FAMILIA"), grupo = campo("CODIGO_GRUPO");
  mostraEditor<TF_Entidade2_Fornecedor_Grupo>(*this, [&](TF_Entidade2_Fornecedor_Grupo& e) {
    F_Entidade2_Fornecedor_Grupo = &e;
    e.PreparaDetalhe(fornecedor, familia, grupo, false);
  });
  AtualizaGridFamiliaGrupo(fornecedor, familia, grupo);
}

void TF_Entidade2_Fornecedor::sbDelGrupoFornecedorClick(TComponent*) {
  if (!sbDelGrupoFornecedor->isEnabled() || qryGrupoFornecedor.isEmpty())
    return;
  const QVariant fornecedor = qryGrupoFornecedor.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value();
  const QVariant familia = qryGrupoFornecedor.fieldByName(QStringLiteral("CODIGO_FAMILIA")).value();
  const QVariant grupo = qryGrupoFornecedor.fieldByName(QStringLiteral("CODIGO_GRUPO")).value();
  // Counts the supplier's materials that belong to this family and group. While there are any, the
  // group link cannot be removed, as it would leave materials without a group to be listed under.
  const int materiais =
      valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.MATERIAL_FORNECEDOR MF JOIN ZORDA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL"
                           " WHERE MF.CODIGO_FORNECEDOR = :F AND M.CODIGO_FAMILIA = :FA AND M.CODIGO_GRUPO = :G"),
            {{"F", fornecedor}, {"FA", familia}, {"G", grupo}})
          .toInt();
  if (materiais > 0) {
    MessageDlg(t("É necessario excluir os materiais! "), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  if (MessageBox(QStringLiteral("Deseja excluir esta linha?"), QStringLiteral("Mensagem"), MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  // The list is reopened whether the delete worked or failed, so the screen shows what the table
  // holds. The keys -1 find no row and the list ends on its last one.
  const auto reabre = [&] { AtualizaGridFamiliaGrupo(-1, -1, -1); };
  try {
    Query q(&DataModule_Library->Database1);
    q.sql().setText(QStringLiteral("DELETE FROM ZORDA_MAT.GRUPO_FORNECEDOR WHERE CODIGO_FORNECEDOR = :F AND CODIGO_FAMILIA = :FA"
                                   " AND CODIGO_GRUPO = :G"));
    q.paramByName(QStringLiteral("F")).setValue(fornecedor);
    q.paramByName(QStringLiteral("FA")).setValue(familia);
    q.paramByName(QStringLiteral("G")).setValue(grupo);
    q.execSql();
  } catch (...) {
    reabre();
    throw;
  }
  reabre();
}

void TF_Entidade2_Fornecedor::sbAdicionaTodosGrupoFornecedorClick(TComponent*) {
  if (!GuardaBotaoAba(sbAdicionaTodosGrupoFornecedor))
    return;
  mostraEditor<TF_Entidade2_Fornecedor_Grupo_Adiciona>(*this, [](TF_Entidade2_Fornecedor_Grupo_Adiciona& e) { e.PreparaDetalhe(); });
}

void TF_Entidade2_Fornecedor::sbInsMaterialFornecedorClick(TComponent*) {
  // Adds materials to the current group in one of two ways: all that are missing at once, or one
  // by one in the editor when the user answers no. The names and keys of the group are copied
  // first, since they are used in the messages and after the list is reopened.
  if (!sbInsMaterialFornecedor->isEnabled() || qryGrupoFornecedor.isEmpty())
    return;
  const int fornecedor = qryGrupoFornecedor.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asInteger();
  const QVariant familia = qryGrupoFornecedor.fieldByName(QStringLiteral("CODIGO_FAMILIA")).value();
  const QVariant grupo = qryGrupoFornecedor.fieldByName(QStringLiteral("CODIGO_GRUPO")).value();
  const QString nomeFamilia = qryGrupoFornecedor.fieldByName(QStringLiteral("DESCRICAO_FAMILIA")).asString();
  const QString nomeGrupo = qryGrupoFornecedor.fieldByName(QStringLiteral("DESCRICAO_GRUPO")).asString();
  auto& db = DataModule_Library->Database1;
  // 1. The catalogue has no material of the family and group.
  if (valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.MATERIAL WHERE CODIGO_FAMILIA = :FA AND CODIGO_GRUPO = :G"),
            {{"FA", familia}, {"G", grupo}})
          .toInt() == 0) {
    MessageDlg(t("Não existe materiais cadastrados pertencentes a família ") + nomeFamilia + QStringLiteral(" e grupo ") + nomeGrupo,
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  // 2. The ones the supplier does not have yet.
  Query faltam(&db);
  faltam.sql().setText(QStringLiteral(
      "SELECT M.NOME, M.CODIGO_MATERIAL, M.CODIGO_UNIDADE_MEDIDA FROM ZORDA_MAT.MATERIAL M WHERE M.CODIGO_FAMILIA = :FA AND M.CODIGO_GRUPO = :G"
      " AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.MATERIAL_FORNECEDOR MF WHERE MF.CODIGO_FORNECEDOR = :F AND MF.CODIGO_MATERIAL = M.CODIGO_MATERIAL)"
      " ORDER BY M.CODIGO_MATERIAL"));
  faltam.paramByName(QStringLiteral("FA")).setValue(familia);
  faltam.paramByName(QStringLiteral("G")).setValue(grupo);
  faltam.paramByName(QStringLiteral("F")).setValue(fornecedor);
  faltam.open();
  // Nothing left to add ends here. Past this point faltam has at least one row, which the choice
  // of the row to return to relies on.
  if (faltam.isEmpty()) {
    MessageDlg(t("Todos os materiais desta família/grupo já foram adicionados"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  if (MessageDlg(t("Deseja incluir todos os materiais pertencentes a família ") + nomeFamilia + QStringLiteral(" e grupo ") + nomeGrupo +
                     QStringLiteral(" ?"),
                 TMsgDlgType::mtInformation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes) {
    mostraEditor<TF_Entidade2_Fornecedor_Material>(*this, [&](TF_Entidade2_Fornecedor_Material& e) {
      F_Entidade2_Fornecedor_Material = &e;
      e.PreparaDetalhe(fornecedor, familia.toInt(), grupo.toInt(), -1, true);
      // Marks the editor's work as adding; sbEditMaterialFornecedorClick sets the same flag to
      // true for a change.
      modifica = false;
    });
    return;
  }
  // 4. One link per material, each committed on its own. The lower list is reopened once, after the
  // loop (or after the failure, on what was committed): it ends on the row it was on, or on the
  // first material added when it was empty, as a reopening after every commit would leave it.
  faltam.first();
  const double destino = qryFornecimento.isEmpty() ? faltam.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asFloat()
                                                   : qryFornecimento.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asFloat();
  Query insere(&db);
  insere.sql().setText(QStringLiteral(
      "INSERT INTO ZORDA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA,"
      " CODIGO_MATERIAL_FORNECEDOR) VALUES (:SEQUENCIAL, :FORNECEDOR, :MATERIAL, :UNIDADE, :PROPRIO)"));
  bool gravou = false;
  for (; !faltam.eof(); faltam.next()) {
    try {
      // A transaction that is already open is used as it is, so the first commit of the loop also
      // commits what was pending on the connection. From the second material on, each has a
      // transaction of its own.
      if (!db.inTransaction())
        db.startTransaction();
      insere.paramByName(QStringLiteral("SEQUENCIAL")).setValue(ProximoSequencial(QStringLiteral("ZORDA_MAT.SQ_MATERIAL_FORNECEDOR")));
      insere.paramByName(QStringLiteral("FORNECEDOR")).setValue(fornecedor);
      insere.paramByName(QStringLiteral("MATERIAL")).setValue(faltam.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
      insere.paramByName(QStringLiteral("UNIDADE")).setValue(faltam.fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).value());
      // The supplier's own code for the material starts as the material's code in text form; it
      // can be changed later in the editor.
      insere.paramByName(QStringLiteral("PROPRIO")).setValue(faltam.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asString());
      insere.execSql();
      db.commit();
      gravou = true;
    } catch (...) {
      // Only the failing material is undone. If the fourth of ten fails, the first three stay
      // linked, the rest are not tried, and the error goes on after the list has been refreshed.
      if (db.inTransaction())
        db.rollback();
      if (gravou)
        AtualizaGridMaterial(fornecedor, destino);
      throw;
    }
  }
  AtualizaGridMaterial(fornecedor, destino);
}

void TF_Entidade2_Fornecedor::sbEditMaterialFornecedorClick(TComponent*) {
  if (!sbEditMaterialFornecedor->isEnabled() || qryFornecimento.isEmpty())
    return;
  // The codes are taken before the editor opens, because the list is reloaded afterwards and has
  // to return to this material.
  const int fornecedor = qryGrupoFornecedor.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asInteger();
  const double material = qryFornecimento.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asFloat();
  mostraEditor<TF_Entidade2_Fornecedor_Material>(*this, [&](TF_Entidade2_Fornecedor_Material& e) {
    F_Entidade2_Fornecedor_Material = &e;
    e.PreparaDetalhe(fornecedor, qryGrupoFornecedor.fieldByName(QStringLiteral("CODIGO_FAMILIA")).asInteger(),
                     qryGrupoFornecedor.fieldByName(QStringLiteral("CODIGO_GRUPO")).asInteger(), material, false);
    modifica = true;
  });
  AtualizaGridMaterial(fornecedor, material);
}

void TF_Entidade2_Fornecedor::sbDelMaterialFornecedorClick(TComponent*) {
  if (!sbDelMaterialFornecedor->isEnabled())
    return;
  // The question comes first and the selection is tested after it, so answering yes without a
  // marked row leads to the notice and the focus goes to the grid.
  if (MessageDlg(QStringLiteral("Deseja excluir o(s) registro(s)?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  if (DBGrid5->SelectedRowCount() == 0) {
    MessageDlg(t("ATENÇÃO: É necessário selecionar o(s) materiais(es) !"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    TCampoCodigo::Foca(DBGrid5);
    return;
  }
  QVariantList materiais;
  // The codes are read through the query's current row, which follows each marked row in turn.
  // They are gathered before the delete, because the list is reopened afterwards and the selection
  // with it.
  DBGrid5->forEachSelected([&] { materiais << qryFornecimento.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value(); });
  qryFornecimento.first();
  // One statement, the collected codes bound one by one.
  QStringList marcas;
  // Three marked rows give ":M0, :M1, :M2" in the IN list, and each is bound below under the same
  // name. The list cannot be empty, as the count was tested above.
  for (int i = 0; i < materiais.size(); ++i)
    marcas << QStringLiteral(":M%1").arg(i);
  Query q(&DataModule_Library->Database1);
  q.sql().setText(QStringLiteral("DELETE FROM ZORDA_MAT.MATERIAL_FORNECEDOR WHERE CODIGO_FORNECEDOR = :F AND CODIGO_MATERIAL IN (%1)")
                      .arg(marcas.join(QStringLiteral(", "))));
  q.paramByName(QStringLiteral("F")).setValue(qryGrupoFornecedor.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
  for (int i = 0; i < materiais.size(); ++i)
    q.paramByName(QStringLiteral("M%1").arg(i)).setValue(materiais[i]);
  q.execSql();
  abreMateriais();
  HabilitaBotoesFornecimento();
}

void TF_Entidade2_Fornecedor::AbreContasEmpresa() {
  Q_ParametroConta.close();
  Q_ParametroConta.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(CodigoFornecedor());
  Q_ParametroConta.open();
}

void TF_Entidade2_Fornecedor::SpeedButton2Click(TComponent*) {
  // An own account excludes the accounts per company, even while the button is disabled.
  if (!vazio(qryFornecedor.fieldByName(QStringLiteral("CONTA")))) {
    MessageDlg(t("Para adicionar as contas por Empresa o campo \"Conta Contábil\" não pode conter informação."), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    return;
  }
  // The order matters: a pending supplier is saved here, and the save reopens the lists, this one
  // included. An append made before it would be lost.
  if (!GuardaBotaoAba(SpeedButton2))
    return;
  // Opens the way for the one insert that follows. beforeInsert would stop the append without it,
  // and afterInsert takes it back.
  PermissaoContaEmpresa = 1;
  Q_ParametroConta.append();
  DBGrid3->setSelectedIndex(0);
  TCampoCodigo::Foca(DBGrid3);
}

namespace {
// Ends inside its WHERE clause, so callers can add an AND condition or an ORDER BY. The company
// code is the first column, which matters where valor() reads the result.
const char kEmpresasComPlano[] =
    "SELECT E.CODIGO_EMPRESA \"Código\", E.RAZAO_SOCIAL \"Razão Social\" FROM ZORDA_FIS.EMPRESA E"
    " WHERE EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL C WHERE C.CODIGO_EMPRESA = E.CODIGO_EMPRESA)";
}  // namespace

// Tells whether a row of the accounts per company is being typed. It is separate from editando(),
// which concerns the supplier row.
bool TF_Entidade2_Fornecedor::editandoContaEmpresa() const {
  return Q_ParametroConta.state() == DataSetState::Edit || Q_ParametroConta.state() == DataSetState::Insert;
}

// F3 opens the search that fits the cell: column 0 the companies with a chart of accounts, column
// 2 the accounts of the row's company. Other columns and rows that are not in edit are left alone.
void TF_Entidade2_Fornecedor::DBGrid3KeyDown(TComponent*, int Coluna, int& Key) {
  if (Key != VK_F3 || !editandoContaEmpresa())
    return;
  Key = 0;
  auto& ds = Q_ParametroConta;
  if (Coluna == 0) {
    const QVariant v = F_PesquisaGlobal2->Open(t(kEmpresasComPlano) + QStringLiteral(" ORDER BY E.RAZAO_SOCIAL"), 1, 2, 3, pgWordSearch);
    // A cancelled search returns no value and leaves the row as it was.
    if (!v.isValid() || v.isNull())
      return;
    ds.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(v);
    ds.fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))
        .setValue(valor(QStringLiteral("SELECT RAZAO_SOCIAL FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E"), {{"E", v}}));
  } else if (Coluna == 2) {
    const QVariant empresa = ds.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
    // The notice is asked for the company of the row, whereas the supplier's own account lookup
    // passes 0.
    ContaAnalitica.VerificaContas(empresa.toDouble());
    const QVariant v = F_PesquisaGlobal2->Open(
        t("SELECT C.CONTA \"Código\", C.CLASSIFICACAO \"Classificação\", C.DESCRICAO \"Descrição\" FROM ZORDA_FIS.CONTA_CONTABIL C"
          " WHERE C.CODIGO_EMPRESA = :EMPRESA AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0"
          " AND EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL_FORNECEDOR CF WHERE CF.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL)"
          " ORDER BY C.CLASSIFICACAO"),
        {{QStringLiteral("EMPRESA"), empresa}}, 1, 2, 3, pgWordSearch);
    if (!v.isValid() || v.isNull())
      return;
    ds.fieldByName(QStringLiteral("CONTA")).setValue(v);
    // The number chosen is looked up again with the company, because the same number may belong to
    // another company's account with a different code and description.
    Query c(&DataModule_Library->Database1);
    c.sql().setText(QStringLiteral("SELECT DESCRICAO, CODIGO_CONTA_CONTABIL FROM ZORDA_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA AND CODIGO_EMPRESA = :EMPRESA"));
    c.paramByName(QStringLiteral("CONTA")).setValue(v);
    c.paramByName(QStringLiteral("EMPRESA")).setValue(empresa);
    c.open();
    ds.fieldByName(QStringLiteral("DESCRICAO_CONTA")).setValue(c.isEmpty() ? QVariant() : c.fieldByName(QStringLiteral("DESCRICAO")).value());
    ds.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"))
        .setValue(c.isEmpty() ? QVariant() : c.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
    // Choosing an account completes the row, so it is posted: beforePost checks it, and afterPost
    // writes and commits it. The state is tested again because a post needs a row in edit.
    if (editandoContaEmpresa())
      ds.post();
  }
}

void TF_Entidade2_Fornecedor::DBGrid3ColExit(TComponent*, int Coluna) {
  if (!editandoContaEmpresa())
    return;
  auto& ds = Q_ParametroConta;
  // Shows the reason and puts the grid back on the given column, without an abort. The row stays
  // in edit and the user can correct the cell.
  const auto fica = [this](int coluna, const QString& texto) {
    MessageDlg(texto, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    DBGrid3->setSelectedIndex(coluna);
  };
  if (Coluna == 0) {
    auto& empresa = ds.fieldByName(QStringLiteral("CODIGO_EMPRESA"));
    // Leaving the company blank drops the row, so a line added by mistake goes away by just moving
    // on.
    if (vazio(empresa)) {
      ds.cancel();
      return;
    }
    // valor() returns the first column, which here is the company code, so razao only answers
    // whether the company exists and has accounts. The name needs the second query below.
    const QVariant razao = valor(t(kEmpresasComPlano) + QStringLiteral(" AND E.CODIGO_EMPRESA = :E"), {{"E", empresa.value()}});
    if (razao.isNull())
      return fica(0, t("Empresa inexistente ou não possui Plano de Contas cadastrado!"));
    ds.fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))
        .setValue(valor(QStringLiteral("SELECT RAZAO_SOCIAL FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E"), {{"E", empresa.value()}}));
    return;
  }
  // The account is checked on leaving its own column or the description after it. The company's
  // name, column 1, needs no check.
  if (Coluna != 2 && Coluna != 3)
    return;
  auto& conta = ds.fieldByName(QStringLiteral("CONTA"));
  if (vazio(conta)) {
    ds.cancel();
    return;
  }
  Query c(&DataModule_Library->Database1);
  // One query with the rules of beforePost for the row's company, including the listing for
  // suppliers. A failure found here keeps the cell current, while in beforePost it would come as
  // an aborted post.
  c.sql().setText(QStringLiteral("SELECT C.DESCRICAO, C.CODIGO_CONTA_CONTABIL, NVL(C.ATIVA, 0) ATIVA,"
                                 " ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) POSSUI_FILHOS"
                                 " FROM ZORDA_FIS.CONTA_CONTABIL C WHERE C.CONTA = :CONTA AND C.CODIGO_EMPRESA = :EMPRESA"
                                 " AND EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL_FORNECEDOR CF"
                                 " WHERE CF.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL)"));
  c.paramByName(QStringLiteral("CONTA")).setValue(conta.value());
  c.paramByName(QStringLiteral("EMPRESA")).setValue(ds.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
  c.open();
  if (c.isEmpty())
    return fica(2, t("Conta inexistente ou não cadastrada para esta empresa!"));
  if (c.fieldByName(QStringLiteral("POSSUI_FILHOS")).asFloat() > 0)
    return fica(2, t("A conta não é do último nível !"));
  if (c.fieldByName(QStringLiteral("ATIVA")).asFloat() == 0)
    return fica(2, t("Conta Contábil informada está desativada!"));
  ds.fieldByName(QStringLiteral("DESCRICAO_CONTA")).setValue(c.fieldByName(QStringLiteral("DESCRICAO")).value());
  ds.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).setValue(c.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
  ds.post();
}

// Leaving the grid finishes the row being typed. If company or account is missing, beforePost
// discards it, so no half-filled row stays behind.
void TF_Entidade2_Fornecedor::DBGrid3Exit(TComponent*) {
  if (editandoContaEmpresa())
    Q_ParametroConta.post();
}

void TF_Entidade2_Fornecedor::SpeedButton3Click(TComponent*) {
  if (!SpeedButton3->isEnabled() || !Q_ParametroConta.isActive() || Q_ParametroConta.isEmpty())
    return;
  if (MessageBox(QStringLiteral("Deseja excluir o registro ?"), QStringLiteral("Mensagem"), MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  // Takes effect in the table at once: afterDelete applies the change and commits.
  Q_ParametroConta.deleteRecord();
}

void TF_Entidade2_Fornecedor::SpB_ConfirmaContaAnaliticaClick(TComponent*) {
  // The row is put in edit so that GravaDados has something to save, even if nothing was changed.
  if (!editando())
    qryFornecedor.edit();
  // The supplier must be stored before an account is created for it, as the routine works with its
  // code and the result is read back from its row.
  if (!VerificaChavePix() || !GravaDados())
    return;
  const double empresa = RetornaEmpresa().toDouble();
  const double fornecedor = CodigoFornecedor().toDouble();
  if (!ContaAnalitica.Confirma(empresa, fornecedor))
    return;
  ContaAnalitica.Insere(empresa, fornecedor);
  // The supplier's account as the routine left it.
  Query c(&DataModule_Library->Database1);
  // Reads the account through the supplier's stored row, so the screen shows what was really
  // attached. Without an account there the join gives no row and the fields stay as they are.
  c.sql().setText(QStringLiteral("SELECT CC.CODIGO_CONTA_CONTABIL, CC.CONTA, CC.DESCRICAO FROM ZORDA_MAT.FORNECEDOR F"
                                 " JOIN ZORDA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = F.CODIGO_CONTA_CONTABIL"
                                 " WHERE F.CODIGO_FORNECEDOR = :F"));
  c.paramByName(QStringLiteral("F")).setValue(fornecedor);
  c.open();
  if (!c.isEmpty()) {
    if (!editando())
      qryFornecedor.edit();
    // Setting the number is enough for the link: the post runs antesDeGravar, which finds the
    // internal code for it. The description is for the screen.
    qryFornecedor.fieldByName(QStringLiteral("CONTA")).setValue(c.fieldByName(QStringLiteral("CONTA")).value());
    qryFornecedor.fieldByName(QStringLiteral("DESCRICAO_CONTA")).setValue(c.fieldByName(QStringLiteral("DESCRICAO")).value());
    qryFornecedor.post();
    qryFornecedor.applyUpdates();
    qryFornecedor.commitUpdates();
    // The row goes back to edit, so the user can go on working as before the click.
    qryFornecedor.edit();
  }
  // The accounts per company are read again, and the panel is prepared anew for this supplier.
  AbreContasEmpresa();
  ContaAnalitica.Prepara(empresa, fornecedor);
}

void TF_Entidade2_Fornecedor::AtualizaGridContabilidade(int) {
  qryContaCategoria.close();
  qryContaCategoria.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(CodigoFornecedor());
  qryContaCategoria.open();
}

// The supplier is saved first if needed and its code read afterwards. The sequence 0 with true
// asks the editor for a new row.
void TF_Entidade2_Fornecedor::sbInsCtaCategClick(TComponent*) {
  if (!GuardaBotaoAba(sbInsCtaCateg))
    return;
  mostraEditor<TF_Entidade2_Fornecedor_Conta_Categoria>(*this, [this](TF_Entidade2_Fornecedor_Conta_Categoria& e) {
    F_Entidade2_Fornecedor_Conta_Categoria = &e;
    e.PreparaDetalhe(CodigoFornecedor().toInt(), 0, true);
  });
}

// Used by the button and by a double click on the grid. The sequence is kept because the list is
// reopened after the editor closes, and the loop then returns to the same row.
void TF_Entidade2_Fornecedor::SpeedButton8Click(TComponent*) {
  if (!qryContaCategoria.isActive() || qryContaCategoria.isEmpty())
    return;
  const int sequencial = qryContaCategoria.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA")).asInteger();
  modifica = true;
  mostraEditor<TF_Entidade2_Fornecedor_Conta_Categoria>(*this, [&](TF_Entidade2_Fornecedor_Conta_Categoria& e) {
    F_Entidade2_Fornecedor_Conta_Categoria = &e;
    e.PreparaDetalhe(qryContaCategoria.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asInteger(), sequencial, false);
  });
  AtualizaGridContabilidade(0);
  for (qryContaCategoria.first(); !qryContaCategoria.eof(); qryContaCategoria.next())
    if (qryContaCategoria.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA")).asInteger() == sequencial)
      break;
}

void TF_Entidade2_Fornecedor::sbDelCtaCategClick(TComponent*) {
  if (!sbDelCtaCateg->isEnabled() || qryContaCategoria.isEmpty())
    return;
  if (MessageBox(QStringLiteral("Deseja excluir esta linha?"), QStringLiteral("Mensagem"), MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  Query q(&DataModule_Library->Database1);
  // The sequence, the category and the supplier must all match, so the statement can only hit the
  // row as it is shown. The list is reopened afterwards.
  q.sql().setText(QStringLiteral("DELETE FROM ZORDA_MAT.CONTA_CATEGORIA WHERE SEQUENCIAL_CONTA_CATEGORIA = :S"
                                 " AND SEQUENCIAL_CATEGORIA_ENTRADA = :C AND CODIGO_FORNECEDOR = :F"));
  q.paramByName(QStringLiteral("S")).setValue(qryContaCategoria.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA")).value());
  q.paramByName(QStringLiteral("C")).setValue(qryContaCategoria.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).value());
  q.paramByName(QStringLiteral("F")).setValue(qryContaCategoria.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
  q.execSql();
  AtualizaGridContabilidade(0);
}

void TF_Entidade2_Fornecedor::AbreContasBancarias() {
  Q_ContaCorrenteEntidade.close();
  // The bank accounts belong to the entity, not to the supplier role, so they are found by the
  // entity's id. They can thus be listed before a supplier row exists.
  Q_ContaCorrenteEntidade.paramByName(QStringLiteral("ID_ENTIDADE")).setValue(Contrato.IdEntidade());
  Q_ContaCorrenteEntidade.open();
}

// Stands before the editors of the child lists: true means there is a stored supplier to attach
// rows to. A disabled button refuses. With no supplier row yet one is started, and a row in edit
// is saved. If the save is refused the answer is false and the editor does not open.
bool TF_Entidade2_Fornecedor::GuardaBotaoAba(TSpeedButton* Botao) {
  if (Botao && !Botao->isEnabled())
    return false;
  if (qryFornecedor.isEmpty() && !editando())
    qryFornecedor.insert();
  if (editando())
    return GravaDados();
  return true;
}

namespace {
// A list's editor through the base calls: created owned by the supplier form, released afterwards.
template <class Editor, class Base>
void chamaEditor(TF_Entidade2_Fornecedor& f, Query& lista, TF_Entidade2_Fornecedor::TChamada chamada) {
  // Changing and deleting need a current row, so an empty or closed list ends here; adding does
  // not.
  if (chamada != TF_Entidade2_Fornecedor::TChamada::Novo && (!lista.isActive() || lista.isEmpty()))
    return;
  auto* e = zorda::ui::create<Editor>(&f);
  Query* q = &lista;
  try {
    switch (chamada) {
      case TF_Entidade2_Fornecedor::TChamada::Novo: e->NovoRegistro(q); break;
      case TF_Entidade2_Fornecedor::TChamada::Altera: e->AlteraRegistro(q); break;
      // The delete is called as the framework base declares it, which is why callers name that
      // base beside the editor. It has to be the class the editor really derives from,
      // TF_DetailGrid5 for the bank accounts and TF_DetailGrid2 for occurrences and warehouses.
      case TF_Entidade2_Fornecedor::TChamada::Exclui: static_cast<Base*>(e)->ExcluiRegistro(q); break;
    }
  } catch (...) {
    e->Free();
    throw;
  }
  e->Free();
}
}  // namespace

void TF_Entidade2_Fornecedor::SpeedButton4Click(TComponent*) {
  if (GuardaBotaoAba(SpeedButton4))
    chamaEditor<TF_Entidade2_Fornecedor_ContasBancarias, TF_DetailGrid5>(*this, Q_ContaCorrenteEntidade, TChamada::Novo);
}

void TF_Entidade2_Fornecedor::SpeedButton6Click(TComponent*) {
  if (GuardaBotaoAba(SpeedButton6))
    chamaEditor<TF_Entidade2_Fornecedor_ContasBancarias, TF_DetailGrid5>(*this, Q_ContaCorrenteEntidade, TChamada::Altera);
}

void TF_Entidade2_Fornecedor::SpeedButton7Click(TComponent*) {
  if (GuardaBotaoAba(SpeedButton7))
    chamaEditor<TF_Entidade2_Fornecedor_ContasBancarias, TF_DetailGrid5>(*this, Q_ContaCorrenteEntidade, TChamada::Exclui);
}

// The three buttons of the tab share this path and differ in Chamada alone. The supplier is saved
// before the editor is created, since a new occurrence takes the supplier code in afterInsert.
void TF_Entidade2_Fornecedor::Ocorrencia(TSpeedButton* Botao, TChamada Chamada) {
  if (GuardaBotaoAba(Botao))
    chamaEditor<TF_Entidade2_Fornecedor_Ocorrencia, TF_DetailGrid2>(*this, Q_Ocorrencia, Chamada);
}

// The same path for the warehouses, over qryArmazem.
void TF_Entidade2_Fornecedor::Armazem(TSpeedButton* Botao, TChamada Chamada) {
  if (GuardaBotaoAba(Botao))
    chamaEditor<TF_Entidade2_FornecedorArmazemDetalhe, TF_DetailGrid2>(*this, qryArmazem, Chamada);
}

// Each change of tab first clears the models the receiving mode does not use, if the row is in
// edit. Then the tab chosen gets what it needs: fresh bank accounts, the panel for creating an
// account, or the cursor in the group search.
void TF_Entidade2_Fornecedor::PageControl1Change(TComponent*) {
  ResetaModelos();
  if (PageControl1->ActivePage() == TabSheet1)
    AbreContasBancarias();
  else if (PageControl1->ActivePage() == tsContabilidade)
    ContaAnalitica.Mostra(RetornaEmpresa().toDouble(), CodigoFornecedor().toDouble());
  else if (PageControl1->ActivePage() == tsFornecimento)
    TCampoCodigo::Foca(edtPesqFornecimento);
}

// ------------------------------------------------------------------ opening, save and close

void TF_Entidade2_Fornecedor::FormCreate(TComponent* Sender) {
  // The order counts: the CNPJ mask is read before Contrato.Cria, as opening the supplier row
  // hands it to the field. The child lists follow because they take the code from that row, and
  // the two combos are refreshed once their queries are open.
  TF_DetailGrid2::FormCreate(Sender);
  PageControl1->setActivePage(tsInformacoes);
  MASK_CNPJ = RetornaConfig(QStringLiteral("mascara_cnpj")).toString();
  Contrato.Cria();
  abreListas();
  Qry_FormaRecepcao.open();
  qryOrgaoSanitario.open();
  DBLkpCb_FormaRecepProdMat->refreshList();
  DBLkCB_Orgao_Sanitario->refreshList();
}

void TF_Entidade2_Fornecedor::FormShow(TComponent*) {
  plano_contas_unificado = RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
  // The warehouse tab is shown only when the current company's line of business is "AGRI", in any
  // mix of upper and lower case.
  tsArmazem->setTabVisible(RetornaRamoAtividade(RetornaEmpresa().toDouble()).toUpper() == QLatin1String("AGRI"));
  // The supply tab's search selectors start on their first entry (choosing one by hand is what
  // moves the focus to its search edit).
  for (TComboBox* c : {cbPesqFornecimento, cbPesqMatFornecimento}) {
    // The handler is taken off while the first entry is set and then put back, so that setting it
    // in code does not pull the focus to the search edit.
    const auto escolha = std::exchange(c->OnChange, {});
    c->setItemIndex(0);
    c->OnChange = escolha;
  }
  const auto& m = F_Entidade2_Detalhe->qryEntidade;
  // Two different sources are asked for the person: this panel goes by the master entity's
  // TIPO_ENTIDADE, the SEFIP group by the supplier row's TIPO_PESSOA together with the payroll
  // setting.
  Panel8->setVisible(m.fieldByName(QStringLiteral("TIPO_ENTIDADE")).asString() == u"F");
  GroupBox_SEFIP->setVisible(RetornaConfig(QStringLiteral("utiliza_folha_pagamento")).toInt() == 1 &&
                             qryFornecedor.fieldByName(QStringLiteral("TIPO_PESSOA")).asString() == u"F");
  Contrato.Mostra();
  HabilitaSIF();
  aoMudarLinha();
  // Comes after the steps that enable controls, so an inactive entity ends with everything
  // disabled. The comma keeps both calls under the condition: the exit button is opened again so
  // the form can be left.
  if (!Contrato.EntidadeAtiva())
    HabilitaControles(this, false), B_Sair->setEnabled(true);
  // The hook is emptied as it is taken, so it runs once. The zero timer lets FormShow finish
  // first; the hook may open a modal editor, which would otherwise start before this form is fully
  // shown.
  if (auto depois = std::exchange(AoMostrar, {}))
    QTimer::singleShot(0, this, [this, depois] { depois(*this); });
}

bool TF_Entidade2_Fornecedor::GravaDados() {
  const auto& m = F_Entidade2_Detalhe->qryEntidade;
  // A new supplier takes the code of its entity. This happens before the post, as the column is
  // written on insert alone and the child lists are found by it.
  if (qryFornecedor.state() == DataSetState::Insert)
    qryFornecedor.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(m.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).value());
  F_Entidade2_Detalhe->PegaDadosEntidade(entidade_);
  // Pairs each column of the row with the member of the entity it is filled from. Apart from
  // ID_ENTIDADE these are the 15 columns of kMestre; a column added there needs its pair here, or
  // it would be written with whatever the row already held.
  const std::vector<ColunaMestre> colunas = {
      {QStringLiteral("ID_ENTIDADE"), &TEntidade::ID},          {QStringLiteral("TIPO_PESSOA"), &TEntidade::TipoPessoa},
      {QStringLiteral("CGC"), &TEntidade::CGC},                 {QStringLiteral("INSCRICAO_ESTADUAL"), &TEntidade::IE},
      {QStringLiteral("RAZAO_SOCIAL"), &TEntidade::Nome},       {QStringLiteral("NOME_FANTASIA"), &TEntidade::Fantasia},
      {QStringLiteral("CEP"), &TEntidade::CEP},                 {QStringLiteral("ENDERECO"), &TEntidade::Endereco},
      {QStringLiteral("NUMERO"), &TEntidade::Numero},           {QStringLiteral("BAIRRO"), &TEntidade::Bairro},
      {QStringLiteral("CIDADE"), &TEntidade::Cidade},           {QStringLiteral("UF"), &TEntidade::UF},
      {QStringLiteral("CAIXA_POSTAL"), &TEntidade::CaixaPostal}, {QStringLiteral("E_MAIL"), &TEntidade::EMail},
      {QStringLiteral("FONE"), &TEntidade::Fone},               {QStringLiteral("FAX"), &TEntidade::FAX}};
  try {
    const bool ok = GravaPapelEntidade(qryFornecedor, entidade_, colunas, Contrato.ChaveTipo());
    if (ok) {
      // After a good save the block state and the lists are read again, now with the supplier's
      // code. A list row being typed does not survive this, so callers start their own inserts
      // afterwards.
      AtualizaBloqueio();
      abreListas();
    }
    return ok;
  } catch (...) {
    // A silent abort means the user has already seen the reason, so it becomes a plain false. Any
    // other exception goes on, as nobody has reported it yet.
    if (isSilentAbort(std::current_exception()))
      return false;  // a check or the write error said why
    throw;
  }
}

void TF_Entidade2_Fornecedor::FormCloseQuery(TComponent*, bool& CanClose) {
  // Contrato decides whether the form may close and gets GravaDados to call if the data are to be
  // saved. The same function serves the save button, so both ways run the same checks.
  Contrato.FechaConsulta(CanClose, [this] { return GravaDados(); });
}

void TF_Entidade2_Fornecedor::FormClose(TComponent*, TCloseAction&) {
  // The lists go before the supplier row they depend on.
  for (Query* q : {&qryBloqueio, &qryContaCategoria, &qryFornecimento, &qryGrupoFornecedor, &qryFornecedor})
    q->close();
}

void TF_Entidade2_Fornecedor::FormDestroy(TComponent*) { F_Entidade2_Fornecedor = nullptr; }

void TF_Entidade2_Fornecedor::B_GravaClick(TComponent*) {
  // The key is checked on the screen before the save starts, so a wrong one leaves the row
  // untouched. The row's own rules follow when GravaDados posts it.
  if (!VerificaChavePix())
    return;
  Contrato.Grava([this] { return GravaDados(); });
}

// Just asks the modal form to close.
void TF_Entidade2_Fornecedor::B_SairClick(TComponent*) { setModalResult(mrCancel); }

// Deliberately does nothing in place of the inherited action: the form works on the row of the one
// entity it was opened for.
void TF_Entidade2_Fornecedor::B_NovoClick(TComponent*) {}

}  // namespace zorda::entities
