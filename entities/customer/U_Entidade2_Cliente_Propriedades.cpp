// The customer form's "Informações" (what suppliers keep about the customer, by supplier) and
// "Propriedades Rurais" (the entity's rural properties, edited in the rural-property form): a part
// of TF_Entidade2_Cliente.

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/customer/U_Entidade2_Cliente_Informacao.h"
#include "entities/ruralproperty/EscritaNomeada.h"
#include "entities/ruralproperty/U_PropriedadeRuralDetalhe.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/keys.h"
#include "platform/ui/menus.h"
#include "platform/ui/messages.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Query;

namespace {

// Accented literals go through here so that their UTF-8 bytes are decoded as such; the plain ASCII
// names use QStringLiteral and need no conversion.
QString t(const char* s) { return QString::fromUtf8(s); }

// The list's stored columns and the display names its fields carry.
const QList<QPair<QString, QString>>& colunasPropriedade() {
  // Each pair is the stored column, then the field name. The same list builds the SELECT aliases
  // and is handed to EscritaNomeada for the writing side, so a column added here reaches both. The
  // grid columns and the event handlers look fields up by the second name, so renaming "Plantio
  // Direto" here, for example, also means changing afterInsert. Built on the first call and then
  // shared by reference.
  static const QList<QPair<QString, QString>> c = {
      {QStringLiteral("ID_PROPRIEDADE_RURAL"), QStringLiteral("ID_PROPRIEDADE_RURAL")},
      {QStringLiteral("CODIGO_PROPRIEDADE_RURAL"), QStringLiteral("Propriedade Rural")},
      {QStringLiteral("NOME"), QStringLiteral("Nome")},
      {QStringLiteral("CIDADE"), QStringLiteral("Cidade")},
      {QStringLiteral("FONE"), QStringLiteral("Fone")},
      {QStringLiteral("ENDERECO"), t("Endereço")},
      {QStringLiteral("UF"), QStringLiteral("UF")},
      {QStringLiteral("CEP"), QStringLiteral("CEP")},
      {QStringLiteral("COMPLEMENTO"), QStringLiteral("Complemento")},
      {QStringLiteral("CELULAR"), QStringLiteral("Celular")},
      {QStringLiteral("INSCRICAO_ESTADUAL"), t("Inscrição Estadual")},
      {QStringLiteral("ID_ENTIDADE"), QStringLiteral("ID_ENTIDADE")},
      {QStringLiteral("CARTORIO"), t("Cartório")},
      {QStringLiteral("CIDADE_CARTORIO"), t("Cidade Cartório")},
      {QStringLiteral("UF_CARTORIO"), t("UF Cartório")},
      {QStringLiteral("FONE_CARTORIO"), t("Fone Cartório")},
      {QStringLiteral("AREA_TOTAL"), t("Área Total")},
      {QStringLiteral("UNIDADE_AREA"), t("Unidade Área")},
      {QStringLiteral("AREA_PROPRIA"), t("Área Própria")},
      {QStringLiteral("AREA_ARRENDADA"), t("Área Arrendada")},
      {QStringLiteral("PRODUTOS_USADOS"), QStringLiteral("Produtos Usados")},
      {QStringLiteral("COORDENADA_GEO_REFERENCIADA"), QStringLiteral("Coordenada Geo-Referenciada")},
      {QStringLiteral("PRODUTIVIDADE"), QStringLiteral("Produtividade")},
      {QStringLiteral("UNIDADE_PRODUTIVIDADE"), QStringLiteral("Unidade Produtividade")},
      {QStringLiteral("AGRONOMO"), QStringLiteral("Agronomo")},
      {QStringLiteral("FONE_AGRONOMO"), QStringLiteral("Fone Agronomo")},
      {QStringLiteral("CELULAR_AGRONOMO"), QStringLiteral("Celular Agronomo")},
      {QStringLiteral("CONTATO_AGRONOMO"), QStringLiteral("Contato Agronomo")},
      {QStringLiteral("PLANTIO_DIRETO"), QStringLiteral("Plantio Direto")},
      {QStringLiteral("NIVEL_TECNOLOGICO"), t("Nível Tecnológico")},
      {QStringLiteral("AGRICULTURA_PRECISAO"), t("Agricultura Precisão")},
      {QStringLiteral("POSSUI_AGRICULTURA_PRECISAO"), t("Possui Agricultura Precisão")},
      {QStringLiteral("RESPONSAVEL_TECNICO"), t("Responsável Técnico")},
      {QStringLiteral("FONE_RESPONSAVEL_TECNICO"), t("Fone Responsável Técnico")},
      {QStringLiteral("ADMINISTRADOR"), QStringLiteral("Administrador")},
      {QStringLiteral("FONE_ADMINISTRADOR"), QStringLiteral("Fone Administrador")},
      {QStringLiteral("COMPRADOR"), QStringLiteral("Comprador")},
      {QStringLiteral("FONE_COMPRADOR"), QStringLiteral("Fone Comprador")},
      {QStringLiteral("NOME_GRUPO"), QStringLiteral("Nome Grupo")},
      {QStringLiteral("TIPO_POSSE"), QStringLiteral("Tipo Posse")},
      {QStringLiteral("ID_POSTO_COLETA"), QStringLiteral("ID_POSTO_COLETA")},
  };
  return c;
}

}  // namespace

// Sets up the queries and their events directly, and hands the widget work to addContents
// callbacks. Those callbacks copy the helper lambdas below, so a helper must not capture a local
// variable by reference: the copy may be used after this method has returned.
void TF_Entidade2_Cliente::criaInformacoesPropriedades() {
  auto* db = &DataModule_Library->Database1;
  // Makes a grid that only displays; rows are changed through the buttons and the editor forms.
  // The object name given here matters beyond the grid itself, because the popup menu and its
  // items derive their names from it: DBGrid12 leads to DBGrid12Popup and DBGrid12Item1 to
  // DBGrid12Item3.
  const auto grade = [&](QWidget* pai, const char* nome, zorda::data::DataSource* ds, std::vector<TColumn> cols) {
    auto* g = new TDBGrid(this, pai, QLatin1String(nome));
    g->setColumns(std::move(cols));
    g->setDataSource(ds);
    g->ReadOnly = true;
    return g;
  };
  // Takes pairs of a button member's address and its object name, and stores each new button
  // through that address. Captions go by position, so the pairs must come in the order add,
  // modify, delete, and there can be at most three of them.
  const auto botoes = [&](QWidget* pai, QBoxLayout* v, std::initializer_list<std::pair<OnTab<TSpeedButton>*, const char*>> bs) {
    auto* h = new QHBoxLayout();
    const char* textos[] = {"Adiciona", "Modifica", "Exclui"};
    int i = 0;
    for (const auto& [b, nome] : bs) {
      *b = new TSpeedButton(this, pai, QLatin1String(nome), t(textos[i++]));
      h->addWidget(*b);
    }
    // The stretch takes up the spare width and keeps the buttons together at the start of the row.
    h->addStretch();
    v->addLayout(h);
  };
  // The popup items and the double click only click the buttons, and only enabled ones.
  const auto menu = [this](TCustomDBGrid* grid, TSpeedButton* adiciona, TSpeedButton* modifica, TSpeedButton* exclui,
                           std::initializer_list<TShortCut> atalhos) {
    auto* m = new TPopupMenu(this, grid->objectName() + QStringLiteral("Popup"));
    const char* textos[] = {"Adiciona", "Modifica", "Exclui"};
    TSpeedButton* botoes[] = {adiciona, modifica, exclui};
    // The iterator advances with the loop and is never compared with end(), so callers must pass
    // three shortcuts. A menu without shortcuts passes three empty TShortCut values, as the rural
    // properties do.
    auto a = atalhos.begin();
    for (int i = 0; i < 3; ++i, ++a) {
      auto* item = new TMenuItem(this, m, grid->objectName() + QStringLiteral("Item%1").arg(i + 1), t(textos[i]), *a);
      // A copy for each turn of the loop: the handler outlives the local array, so it has to hold
      // the button pointer itself and not refer to the array.
      TSpeedButton* b = botoes[i];
      item->OnClick = [b](TComponent*) {
        if (b->isEnabled())
          b->Click();
      };
    }
    grid->PopupMenu = m;
    grid->OnDblClick = [modifica](TComponent*) {
      if (modifica->isEnabled())
        modifica->Click();
    };
  };

  // ---- "Informações"
  TsInformacoes->addContents([=, this] {
    auto* h = new QHBoxLayout(TsInformacoes);
    auto* fornecedores = new TGroupBox(this, TsInformacoes, QStringLiteral("gbFornecedores"), QStringLiteral("Fornecedores"));
    auto* vf = new QVBoxLayout(fornecedores);
    DBGrid11 = grade(fornecedores, "DBGrid11", &DS_Entidade2_Fornecedor,
                     {readOnlyColumn("CODIGO_FORNECEDOR", "Fornec.", 70), readOnlyColumn("RAZAO_SOCIAL", "Razão Social", 220)});
    vf->addWidget(DBGrid11);
    h->addWidget(fornecedores, 1);
    auto* itens = new TGroupBox(this, TsInformacoes, QStringLiteral("gbInformacoes"), t("Informações Específicas"));
    auto* vi = new QVBoxLayout(itens);
    DBGrid12 = grade(itens, "DBGrid12", &DS_Entidade2_Informacao,
                     {readOnlyColumn("DESCRICAO", "Informação", 200), readOnlyColumn("VALOR", "Valor", 120),
                      readOnlyColumn("DESCRICAO_VALOR", "Descrição", 200)});
    vi->addWidget(DBGrid12);
    botoes(itens, vi,
           {{&B_Adiciona_Info_Especificas, "B_Adiciona_Info_Especificas"},
            {&B_modifica_Info_Especificas, "B_modifica_Info_Especificas"},
            {&B_Exclui_Info_Especificas, "B_Exclui_Info_Especificas"}});
    // Stretch 2 against the suppliers' 1 shares the width out as about two thirds for the items
    // and one third for the suppliers.
    h->addWidget(itens, 2);
    DBGrid11->OnTitleClick = [this](TComponent*, int c) { OrdenaGridPorColuna(DBGrid11, c); };
    DBGrid12->OnTitleClick = [this](TComponent*, int c) { OrdenaGridPorColuna(DBGrid12, c); };
  });
  Q_Entidade2_Fornecedor.setConnection(db);
  // CLIENTE_FORNECEDOR has one row per information item, so DISTINCT is what lists a supplier with
  // three items only once. The LEFT JOIN keeps a supplier code that has no row in FORNECEDOR, with
  // an empty name. Wrapping the join in an outer SELECT lets a condition at the marker use the
  // output names, without the CF and F aliases.
  Q_Entidade2_Fornecedor.sql().setText(QStringLiteral(
      "SELECT * FROM (SELECT DISTINCT CF.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL FROM ZORDA_FIN.CLIENTE_FORNECEDOR CF\n"
      "  LEFT JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = CF.CODIGO_FORNECEDOR\n"
      " WHERE CF.CODIGO_CLIENTE = :CODIGO_CLIENTE)\n"
      "/* Clausula WHERE */\n"
      "/* Clausula ORDER BY */\n"
      " ORDER BY CODIGO_FORNECEDOR"));
  Q_Entidade2_Informacao.setConnection(db);
  // TIPO_INFORMACAO_VALOR is joined on both type and value, so DESCRICAO_VALOR is the description
  // of the value held in this row. It is a LEFT JOIN because a type may take values that are not
  // listed there; such an item still appears, with DESCRICAO_VALOR null.
  Q_Entidade2_Informacao.sql().setText(QStringLiteral(
      "SELECT * FROM (SELECT I.ID_CLIENTE_FORNECEDOR, I.CODIGO_CLIENTE, I.CODIGO_FORNECEDOR, I.ID_TIPO_INFORMACAO, I.VALOR, TI.DESCRICAO,"
      " F.RAZAO_SOCIAL, TV.DESCRICAO DESCRICAO_VALOR\n"
      "  FROM ZORDA_FIN.CLIENTE_FORNECEDOR I\n"
      "  LEFT JOIN ZORDA_FIN.TIPO_INFORMACAO TI ON TI.ID_TIPO_INFORMACAO = I.ID_TIPO_INFORMACAO\n"
      "  LEFT JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = I.CODIGO_FORNECEDOR\n"
      "  LEFT JOIN ZORDA_FIN.TIPO_INFORMACAO_VALOR TV ON TV.ID_TIPO_INFORMACAO = I.ID_TIPO_INFORMACAO AND TV.VALOR = I.VALOR\n"
      " WHERE I.CODIGO_CLIENTE = :CODIGO_CLIENTE AND I.CODIGO_FORNECEDOR = :FORNECEDOR)\n"
      "/* Clausula WHERE */\n"
      "/* Clausula ORDER BY */\n"
      " ORDER BY ID_CLIENTE_FORNECEDOR"));
  // The rows come from a join of four tables, so changes are cached and written by the three
  // statements of the update object, which touch CLIENTE_FORNECEDOR alone.
  Q_Entidade2_Informacao.setCachedUpdates(true);
  Q_Entidade2_Informacao.setUpdateObject(&upd_Entidade2_Informacao);
  upd_Entidade2_Informacao.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_FIN.CLIENTE_FORNECEDOR (ID_CLIENTE_FORNECEDOR, CODIGO_CLIENTE, CODIGO_FORNECEDOR, ID_TIPO_INFORMACAO, VALOR)"
      " VALUES (:ID_CLIENTE_FORNECEDOR, :CODIGO_CLIENTE, :CODIGO_FORNECEDOR, :ID_TIPO_INFORMACAO, :VALOR)"));
  // Only VALOR is written. The supplier and type of an existing item stay as they were inserted,
  // which matches the editor disabling those two choices except for a new item.
  upd_Entidade2_Informacao.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_FIN.CLIENTE_FORNECEDOR SET VALOR = :VALOR WHERE ID_CLIENTE_FORNECEDOR = :OLD_ID_CLIENTE_FORNECEDOR"));
  upd_Entidade2_Informacao.deleteSql().setText(
      QStringLiteral("DELETE FROM ZORDA_FIN.CLIENTE_FORNECEDOR WHERE ID_CLIENTE_FORNECEDOR = :OLD_ID_CLIENTE_FORNECEDOR"));
  // Reads the customer when called, not when captured, so the events set up once here follow
  // whichever customer is current at the time.
  const auto codigoCliente = [this] { return qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value(); };
  const auto abreItens = [this, codigoCliente](const QVariant& fornecedor) {
    // The query is closed first so that open() runs it again with the new customer and supplier.
    Q_Entidade2_Informacao.close();
    Q_Entidade2_Informacao.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(codigoCliente());
    Q_Entidade2_Informacao.paramByName(QStringLiteral("FORNECEDOR")).setValue(fornecedor);
    Q_Entidade2_Informacao.open();
  };
  Q_Entidade2_Fornecedor.afterScroll = [this, abreItens](DataSet& ds) {
    // An empty supplier list has no current code to read; that case is handled in afterOpen.
    if (!ds.isEmpty())
      abreItens(ds.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
  };
  // Without any supplier information the item list is open and empty, ready for a first item.
  Q_Entidade2_Fornecedor.afterOpen = [abreItens](DataSet& ds) {
    // With no supplier the parameter is null, and in SQL an equality with null matches no row. The
    // query therefore opens with zero rows, and inserting into it is possible.
    abreItens(ds.isEmpty() ? QVariant() : ds.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
  };
  // Fills what the user does not choose: the customer and the key. The supplier and type are left
  // to the editor.
  Q_Entidade2_Informacao.afterInsert = [codigoCliente](DataSet& ds) {
    ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(codigoCliente());
    ds.fieldByName(QStringLiteral("ID_CLIENTE_FORNECEDOR")).setValue(ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_CLIENTE_FORNECEDOR")));
  };
  Q_Entidade2_Informacao.beforePost = [](DataSet& ds) {
    const QVariant tipo = ds.fieldByName(QStringLiteral("ID_TIPO_INFORMACAO")).value();
    // RESTRICAO_VALOR equal to 1 limits a type to the values listed for it in
    // TIPO_INFORMACAO_VALOR. With anything else, including a null that converts to 0, the value is
    // accepted without a lookup.
    if (RetornaValor(QStringLiteral("ZORDA_FIN.TIPO_INFORMACAO"), QStringLiteral("RESTRICAO_VALOR"), QStringLiteral("ID_TIPO_INFORMACAO"),
                     QString(), tipo)
            .toInt() != 1)
      return;
    Query v(&DataModule_Library->Database1);
    v.sql().setText(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TIPO_INFORMACAO_VALOR WHERE ID_TIPO_INFORMACAO = :TIPO AND VALOR = :VALOR"));
    v.paramByName(QStringLiteral("TIPO")).setValue(tipo);
    v.paramByName(QStringLiteral("VALOR")).setValue(ds.fieldByName(QStringLiteral("VALOR")).value());
    v.open();
    // For a restricted type whose listed values are A and B, posting A counts 1 and goes on, while
    // posting C counts 0 and is refused. A null value also counts 0, because the comparison
    // matches no row.
    if (v.field(0).asInteger() == 0) {
      MessageDlg(t("Valor inválido para este tipo de informação !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      // Abort leaves by an exception, which stops the post, so afterPost does not run and nothing
      // is written. The user has already been told why.
      Abort();
    }
  };
  // Written at once; both lists read again (the first supplier selected).
  const auto gravado = [this, codigoCliente](DataSet& ds) {
    // The event passes the base DataSet. The cast holds because this handler is attached only to
    // Q_Entidade2_Informacao, which is a Query; do not attach it to another kind of data set.
    auto& q = static_cast<Query&>(ds);
    // The order matters: the cached change is sent to the database first, and the cache is cleared
    // only after that succeeded. If applyUpdates throws, neither the clearing nor the reload takes
    // place.
    q.applyUpdates();
    q.commitUpdates();
    // The suppliers are reloaded as well because they are derived from the items: the first item
    // for a supplier adds it to the list, and deleting its last one removes it. Their afterOpen
    // then reopens the items.
    abreLista(Q_Entidade2_Fornecedor, "CODIGO_CLIENTE", codigoCliente());
  };
  Q_Entidade2_Informacao.afterPost = gravado;
  Q_Entidade2_Informacao.afterDelete = gravado;
  const auto informacao = [this](int acao) {
    // The action is 0 for add, 1 for modify and 2 for delete. Adding needs no current row; the
    // other two do, and quietly do nothing when the list is closed or empty.
    if (acao != 0 && (!Q_Entidade2_Informacao.isActive() || Q_Entidade2_Informacao.isEmpty()))
      return;
    auto* e = zorda::ui::create<TF_Entidade2_Cliente_Informacao>(this);
    Query* q = &Q_Entidade2_Informacao;
    try {
      e->Prepara(q);
      // The supplier and the type are chosen only for a new item.
      for (QWidget* w : std::initializer_list<QWidget*>{e->edtFornecedor, e->sbFornecedor, e->edtTipo, e->sbTipo})
        w->setEnabled(acao == 0);
      // The editor works directly on the list's query, so posting or deleting there runs the
      // beforePost, afterPost and afterDelete handlers set above.
      if (acao == 0)
        e->NovoRegistro(q);
      else if (acao == 1)
        e->AlteraRegistro(q);
      else
        e->ExcluiRegistro(q);
    } catch (...) {
      // The editor lives for one action only. It is freed on this path too, and the exception then
      // goes on to the caller.
      e->Free();
      throw;
    }
    e->Free();
  };
  // A second callback for the same tab: it uses the buttons and the grid that the first one
  // creates, so it must stay registered after it.
  TsInformacoes->addContents([=, this] {
  B_Adiciona_Info_Especificas->OnClick = [informacao](TComponent*) { informacao(0); };
  B_modifica_Info_Especificas->OnClick = [informacao](TComponent*) { informacao(1); };
  B_Exclui_Info_Especificas->OnClick = [informacao](TComponent*) { informacao(2); };
  menu(DBGrid12, B_Adiciona_Info_Especificas, B_modifica_Info_Especificas, B_Exclui_Info_Especificas,
       {ShortCut(VK_INSERT), ShortCut(VK_RETURN), ShortCut(VK_DELETE, Qt::ControlModifier)});
  });

  // ---- "Propriedades Rurais"
  TabPropriedade->addContents([=, this] {
    auto* v = new QVBoxLayout(TabPropriedade);
    // The first argument is a field name from colunasPropriedade and the second the heading, which
    // may differ: the field "Propriedade Rural" is shown as "Código".
    DBGrid13 = grade(TabPropriedade, "DBGrid13", &DS_Propriedade,
                     {readOnlyColumn("Propriedade Rural", "Código", 80), readOnlyColumn("Nome", "Nome", 220), readOnlyColumn("Cidade", "Cidade", 140),
                      readOnlyColumn("UF", "UF", 40), readOnlyColumn("Endereço", "Endereço", 200), readOnlyColumn("CEP", "CEP", 90)});
    v->addWidget(DBGrid13);
    botoes(TabPropriedade, v,
           {{&b_add_propriedade, "b_add_propriedade"}, {&b_mod_propriedade, "b_mod_propriedade"}, {&b_exclui_propriedade, "b_exclui_propriedade"}});
  });
  {
    QStringList campos;
    // The pair FONE and Fone becomes P.FONE "Fone". The quotes keep case, spaces and accents in
    // the alias, which is why the ORDER BY must quote "Nome" too.
    for (const auto& [coluna, campo] : colunasPropriedade())
      campos << QStringLiteral("P.%1 \"%2\"").arg(coluna, campo);
    Q_Propriedade.setConnection(db);
    // The units, the state and the registry's state are inner joins, so a property appears only
    // when all of them find a match. The collection post is optional and joined with LEFT JOIN.
    Q_Propriedade.sql().setText(QStringLiteral(
                                    "SELECT * FROM (SELECT %1, UA.DESCRICAO \"Desc Unidade Area\", UP.DESCRICAO \"Desc Unidade Produtividade\","
                                    " EST.NOME \"Desc Estado\", ESTC.NOME \"Desc Estado Cartório\", PC.CODIGO_POSTO_COLETA \"Código Posto Coleta\","
                                    " PC.NOME_POSTO \"Nome Posto\"\n"
                                    "  FROM ZORDA_AGR.PROPRIEDADE_RURAL P\n"
                                    "  JOIN ZORDA_MAT.UNIDADE_MEDIDA UA ON UA.CODIGO_UNIDADE_MEDIDA = P.UNIDADE_AREA\n"
                                    "  JOIN ZORDA_MAT.UNIDADE_MEDIDA UP ON UP.CODIGO_UNIDADE_MEDIDA = P.UNIDADE_PRODUTIVIDADE\n"
                                    "  JOIN ZORDA_MAT.ESTADO EST ON EST.UF = P.UF\n"
                                    "  JOIN ZORDA_MAT.ESTADO ESTC ON ESTC.UF = P.UF_CARTORIO\n"
                                    "  JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE\n"
                                    "  LEFT JOIN ZORDA_AGR.POSTO_COLETA PC ON PC.ID_POSTO_COLETA = P.ID_POSTO_COLETA\n"
                                    " WHERE P.ID_ENTIDADE = :ID_ENTIDADE)\n"
                                    " ORDER BY \"Nome\"")
                                    .arg(campos.join(QStringLiteral(", "))));
    Q_Propriedade.setCachedUpdates(true);
    // The descriptions joined in above, such as "Nome Posto", are not in the column list, so they
    // are not passed on as columns of the table.
    EscritaNomeada(Q_Propriedade, upd_Propriedade, QStringLiteral("ZORDA_AGR.PROPRIEDADE_RURAL"), colunasPropriedade());
  }
  // The mask takes five digits, a hyphen and three digits, so 01310100 reads 01310-100. The 1
  // keeps the hyphen in the field's value, and the underscore marks positions not yet filled.
  Q_Propriedade.afterOpen = [](DataSet& ds) { ds.fieldByName(QStringLiteral("CEP")).setEditMask(QStringLiteral("00000\\-000;1;_")); };
  Q_Propriedade.afterInsert = [this](DataSet& ds) {
    // Fetched once and kept, because the key and the initial property code must carry the same
    // number; a second call would ask for another.
    const double id = ProximoSequencial(QStringLiteral("ZORDA_AGR.SQ_PROPRIEDADE_RURAL"));
    ds.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(id);
    // Ties the property to the current customer's entity, the same value the list is filtered by,
    // so the new row is found when the list is read again.
    ds.fieldByName(QStringLiteral("ID_ENTIDADE")).setValue(qryCliente.fieldByName(QStringLiteral("ID_ENTIDADE")).value());
    ds.fieldByName(QStringLiteral("Plantio Direto")).setValue(0);
    ds.fieldByName(t("Possui Agricultura Precisão")).setValue(0);
    ds.fieldByName(QStringLiteral("Tipo Posse")).setValue(QStringLiteral("P"));
    ds.fieldByName(t("Área Arrendada")).setValue(0);
    // Format 'f' with no decimals writes the number in full: 1234567 gives "1234567", where the
    // default format would give "1.23457e+06".
    ds.fieldByName(QStringLiteral("Propriedade Rural")).setValue(QString::number(id, 'f', 0));
  };
  Q_Propriedade.beforePost = [](DataSet& ds) {
    // The user works with the post's code, but the table stores its ID, so the code is translated
    // just before posting. " 12 " is looked up as "12", and a blank code clears the ID to null.
    const QString codigo = ds.fieldByName(t("Código Posto Coleta")).asString().trimmed();
    ds.fieldByName(QStringLiteral("ID_POSTO_COLETA"))
        .setValue(codigo.isEmpty() ? QVariant()
                                   : RetornaValor(QStringLiteral("ZORDA_AGR.POSTO_COLETA"), QStringLiteral("ID_POSTO_COLETA"),
                                                  QStringLiteral("CODIGO_POSTO_COLETA"), QString(), codigo));
  };
  TabPropriedade->addContents([=, this] {
  b_add_propriedade->OnClick = [this](TComponent*) {
    if (!b_add_propriedade->isEnabled())
      return;
    // An open edit of the customer is saved before a property is added, since the new row refers
    // to the customer's entity and the list joins ENTIDADE. If saving fails, the customer goes
    // back to editing and no property is started.
    if (editando() && !GravaDados()) {
      qryCliente.edit();
      return;
    }
    // Reached after a successful save or when nothing was being edited. Either way the customer is
    // in edit mode while the property is entered.
    if (!editando())
      qryCliente.edit();
    Query* q = &Q_Propriedade;
    propriedadeRural()->NovoRegistro(q);
  };
  b_mod_propriedade->OnClick = [this](TComponent*) {
    // The query can be closed as well as empty: abreInformacoesPropriedades closes it when the tab
    // is hidden.
    if (!b_mod_propriedade->isEnabled() || !Q_Propriedade.isActive() || Q_Propriedade.isEmpty())
      return;
    const double id = Q_Propriedade.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat();
    // Checked with the row's key and entity before the editor opens; a match shows the message and
    // leaves the property untouched.
    if (TF_PropriedadeRuralDetalhe::PertenceAOutraEntidade(id, Q_Propriedade.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat())) {
      MessageDlg(TF_PropriedadeRuralDetalhe::MensagemOutraEntidade(id), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      return;
    }
    Query* q = &Q_Propriedade;
    propriedadeRural()->AlteraRegistro(q);
  };
  b_exclui_propriedade->OnClick = [this](TComponent*) {
    if (!b_exclui_propriedade->isEnabled() || !Q_Propriedade.isActive() || Q_Propriedade.isEmpty())
      return;
    Query* q = &Q_Propriedade;
    propriedadeRural()->ExcluiRegistro(q, true, 0);
  };
  menu(DBGrid13, b_add_propriedade, b_mod_propriedade, b_exclui_propriedade, {TShortCut(), TShortCut(), TShortCut()});
  });
}

// The rural-property editor is made when a property is first added, changed or deleted, and goes with
// this form.
TF_PropriedadeRuralDetalhe* TF_Entidade2_Cliente::propriedadeRural() {
  // One instance serves every later call, unlike the information editor, which is created and
  // freed for each action.
  if (!F_PropriedadeRural)
    F_PropriedadeRural = zorda::ui::create<TF_PropriedadeRuralDetalhe>(this);
  return F_PropriedadeRural;
}

// Loads both tabs from the current row of qryCliente, which must therefore be open. Only the
// suppliers are opened for the information tab, since their afterOpen opens the items. When the
// property tab is hidden its query is closed, so no rows of a previous customer stay loaded.
void TF_Entidade2_Cliente::abreInformacoesPropriedades() {
  abreNaAba(TsInformacoes, &Q_Entidade2_Fornecedor, [this] {
    // The customer code is read when this callback runs, not when it is handed over.
    abreLista(Q_Entidade2_Fornecedor, "CODIGO_CLIENTE", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
  });
  // The rural properties only where the company's business line shows their tab.
  if (TabPropriedade->TabVisible())
    abreLista(Q_Propriedade, "ID_ENTIDADE", qryCliente.fieldByName(QStringLiteral("ID_ENTIDADE")).value());
  else
    Q_Propriedade.close();
}

}  // namespace zorda::entities
