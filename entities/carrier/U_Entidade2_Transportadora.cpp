/*
 * The detail form of an entity's carrier role, together with its registration as the form to
 * create for that role. The constructor wires queries, update statements and controls; FormCreate
 * opens the lookup lists and makes three detail forms; FormShow loads what hangs on the carrier's
 * key and brings the screen in line with the row. Edits stay cached until a save, and each post
 * passes through QryTransportadoraBeforePost, which checks the row and turns typed codes into
 * stored keys. Contrato drives saving and closing and calls back into GravaDados. The form reads
 * the entity from F_Entidade2_Detalhe, which must exist when it is shown or inserts a row.
 */
#include "entities/carrier/U_Entidade2_Transportadora.h"

#include "entities/carrier/U_Entidade2_Transportadora_CND.h"
#include "entities/carrier/U_Entidade2_Transportadora_Seguro.h"
#include "entities/carrier/U_Entidade2_Transportadora_Serie.h"
#include "entities/master/U_Entidade2_Detalhe.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/CampoCodigo.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/dbgridexits.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Query;

// The current instance of the form. The registered creator sets it; FormDestroy and the destructor
// clear it.
LibraryGlobal<TF_Entidade2_Transportadora> F_Entidade2_Transportadora;

namespace {

// Decodes a literal as UTF-8. Texts with accents must pass through here: read as Latin-1, the two
// bytes of "ç" would show as two characters.
QString t(const char* s) { return QString::fromUtf8(s); }

// The LEFT JOINs keep the carrier's row when one of its optional codes is null or has no match; an
// inner join would make the whole carrier vanish. CALCULO_FRETE is joined twice, for sale and for
// purchase. NUMERO_CONTA, CODIGO_ESPECIE and CODIGO_GERENTE are what the user types, but they
// belong to joined tables; the check before the post translates them into the keys that T stores.
const char* const kTransportadora =
    "SELECT /*PRG # 6003*/ T.*,\n"
    "       CF.DESCRICAO DESCRICAO_CALCULO_FRETE, CFC.DESCRICAO DESCRICAO_CALCULO_FRETE_COMPRA,\n"
    "       CC.CONTA NUMERO_CONTA, CC.DESCRICAO DESCRICAO_CONTA_CONTABIL,\n"
    "       CNE.DESCRICAO DESCRICAO_CATEGORIA,\n"
    "       NDE.NOME NOME_NATUREZA_DE, NFE.NOME NOME_NATUREZA_FE,\n"
    "       STP.DESCRICAO DESC_SITUACAO_PIS_COFIS,\n"
    "       EMP.RAZAO_SOCIAL DESCRICAO_LOCAL_PAGAR,\n"
    "       ET.CODIGO_ESPECIE, ET.DESCRICAO DESCRICAO_ESPECIE_TITULO,\n"
    "       EMN.DESCRICAO DESCRICAO_EMPENHO,\n"
    "       G.CODIGO_ENTIDADE CODIGO_GERENTE, G.NOME NOME_GERENTE,\n"
    "       CP.DESCRICAO DESCRICAO_CATEGORIA_PEDIDO,\n"
    "       AT.NOME DESCRICAO_AUTO_TEXTO,\n"
    "       B.NOME DESCRICAO_BANCO\n"
    "  FROM ZORDA_VEN.TRANSPORTADORA T\n"
    "  LEFT JOIN ZORDA_VEN.CALCULO_FRETE CF ON CF.ID_CALCULO_FRETE = T.ID_CALCULO_FRETE\n"
    "  LEFT JOIN ZORDA_VEN.CALCULO_FRETE CFC ON CFC.ID_CALCULO_FRETE = T.ID_CALCULO_FRETE_COMPRA\n"
    "  LEFT JOIN ZORDA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = T.CODIGO_CONTA_CONTABIL\n"
    "  LEFT JOIN ZORDA_MAT.CATEGORIA_NOTA_ENTRADA CNE ON CNE.SEQUENCIAL_CATEGORIA_ENTRADA = T.SEQUENCIAL_CATEGORIA_ENTRADA\n"
    "  LEFT JOIN ZORDA_MAT.NATUREZA_OPERACAO NDE ON NDE.CODIGO_NATUREZA_OPERACAO = T.NATUREZA_OPERACAO_DE\n"
    "  LEFT JOIN ZORDA_MAT.NATUREZA_OPERACAO NFE ON NFE.CODIGO_NATUREZA_OPERACAO = T.NATUREZA_OPERACAO_FE\n"
    "  LEFT JOIN ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS STP ON STP.CODIGO_SITUACAO_PIS_COFINS = T.SITUACAO_TRIBUTARIA_PIS_COFINS\n"
    "  LEFT JOIN ZORDA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = T.EMPRESA_LOCAL_PAGAR\n"
    "  LEFT JOIN ZORDA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.ESPECIE_TITULO_PAGAR\n"
    "  LEFT JOIN ZORDA_GER.EMPENHO EMN ON EMN.CODIGO_EMPENHO = T.CODIGO_EMPENHO_PAGAR\n"
    "  LEFT JOIN ZORDA_VEN.ENTIDADE G ON G.ID_ENTIDADE = T.ID_ENTIDADE_GERENTE\n"
    "  LEFT JOIN ZORDA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = T.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "  LEFT JOIN ZORDA.AUTO_TEXTO AT ON AT.ID_AUTO_TEXTO = T.ID_AUTO_TEXTO\n"
    "  LEFT JOIN ZORDA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO\n"
    " WHERE T.ID_ENTIDADE = :ID_ENTIDADE";

// The columns the row's statements write (the key and the entity first: the modify skips them).
const char* const kColunas[] = {
    "SEQUENCIAL_TRANSPORTADORA", "ID_ENTIDADE", "RAZAO_SOCIAL", "ENDERECO", "NUMERO", "BAIRRO", "CIDADE", "CEP", "UF",
    "CGC", "INSCRICAO_ESTADUAL", "TELEFONE", "FAX", "PLACA_VEICULO", "UF_PLACA", "CAPACIDADE_CARGA", "CAPACIDADE_M3",
    "ID_ENTIDADE_GERENTE", "CODIGO_CONTA_CONTABIL", "ID_CALCULO_FRETE_COMPRA", "GERA_CTRC", "ESPECIE", "SERIE",
    "SEQUENCIAL_CATEGORIA_ENTRADA", "NATUREZA_OPERACAO_DE", "NATUREZA_OPERACAO_FE", "ACEITA_OBS_SUBCONTRATO",
    "DESCONTAR_TAXA_MONITORAMENTO", "TAXA_MONITORAMENTO", "FORMA_DESCONTO", "TIPO_COMESTIVEL", "TIPO_NAO_COMESTIVEL",
    "ENVIAR_EMAIL_TRANSPORTADORA", "ID_AUTO_TEXTO", "SUBCONTRATADO", "TIPO_SUBCONTRATACAO", "EMPRESA_LOCAL_PAGAR",
    "ESPECIE_TITULO_PAGAR", "CODIGO_EMPENHO_PAGAR", "CODIGO_BANCO", "NUMERO_CARTAO", "TIPO_CARTAO", "NUMERO_CONTROLE",
    "STATUS", "PORTADOR_NOME", "PORTADOR_CPF", "PORTADOR_RG", "PORTADOR_DATA_NASCIMENTO", "OPERADORA_CELULAR",
    "TIPO_PROPRIEDADE", "RESIDE_DESDE", "GERAR_CONHECIMENTO_TRANSPORTE", "SERIE_TRANSPORTE",
    "UTILIZA_SERIE_TRAN_FORA_ESTADO", "SERIE_TRANSPORTE_FORA_ESTADO", "SITUACAO_TRIBUTARIA_PIS_COFINS", "ALIQUOTA_PIS",
    "ALIQUOTA_COFINS", "RNTRC", "MDFE_SERIE", "MDFE_GERAR", "TIPO_EMITENTE", "TIPO_TRANSPORTADOR",
    "SEQUENCIAL_CATEGORIA_PEDIDO", "GERA_MDFE_AUTOMATICO", "UTILIZA_SISTEMA_MONITORAMENTO"};

// Inner joins, so a series whose company has no row in EMPRESA is not listed. The count made
// before the post for the MDF-e uses the same joins and therefore agrees with this grid.
const char* const kSerieEmpresa =
    "SELECT /*PRG # 6003*/ CTE.SEQUENCIAL_TRANSPORTADORA_CTE, CTE.SEQUENCIAL_TRANSPORTADORA, CTE.CODIGO_EMPRESA,\n"
    "       CTE.SERIE_TRANSPORTE, CTE.SERIE_TRANSPORTE_FORA_ESTADO, CTE.SERIE_MDFE, EMP.RAZAO_SOCIAL\n"
    "  FROM ZORDA_VEN.TRANSPORTADORA_CTE CTE, ZORDA_VEN.TRANSPORTADORA T, ZORDA_FIS.EMPRESA EMP\n"
    " WHERE T.SEQUENCIAL_TRANSPORTADORA = CTE.SEQUENCIAL_TRANSPORTADORA\n"
    "   AND EMP.CODIGO_EMPRESA = CTE.CODIGO_EMPRESA\n"
    "   AND CTE.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA\n"
    " ORDER BY CTE.SEQUENCIAL_TRANSPORTADORA_CTE";

// Finds one payable account by its code and yields no row unless it is active, of the accepted
// group types and without child accounts. The column order matters: the check before the post
// reads the description as field(1).
const char* const kContaPagar =
    "SELECT E.CODIGO_EMPENHO \"Código\", E.DESCRICAO \"Descrição\"\n"
    "  FROM ZORDA_GER.EMPENHO E, ZORDA_GER.GRUPO_EMPENHO G, ZORDA_FIS.CONTA_CONTABIL CC\n"
    " WHERE E.CODIGO_EMPENHO = CC.CONTA\n"
    "   AND E.CODIGO_GRUPO_EMPENHO = G.CODIGO_GRUPO_EMPENHO\n"
    "   AND G.TIPO IN ('R', 'I')\n"
    "   AND E.ATIVO = 1\n"
    "   AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
    "   AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n"
    "   AND E.CODIGO_EMPENHO = :CodigoEmpenho";

// Offers only entities of type 'F', the same condition that edtGerenteExit and the check before
// the post apply, so a choice from this list is not refused for its type.
const char* const kGerente =
    "SELECT /*PRG# 6003*/ E.CODIGO_ENTIDADE \"Código\", E.NOME \"Nome\", E.CPF_CNPJ \"CPF\"\n"
    "  FROM ZORDA_VEN.ENTIDADE E\n"
    " WHERE E.TIPO_ENTIDADE = 'F'\n"
    " ORDER BY E.NOME ASC";

// Tests isActive first, so a closed query simply counts as not being edited.
bool editando(const DataSet& q) {
  return q.isActive() && (q.state() == DataSetState::Edit || q.state() == DataSetState::Insert);
}

// For codes where zero means "not filled in". Null, blanks and exactly "0" count as empty; "00"
// and "1" do not.
bool nuloOuZero(const zorda::data::Field& f) { return f.isNull() || f.asString().trimmed().isEmpty() || f.asString() == QLatin1String("0"); }

// Runs while the library's static objects are initialised, so the role has its form before anyone
// asks for one. The bool only exists to give the initialiser something to fill.
const bool registrado = [] {
  RegistraFormularioPapel(PapelEntidade::Transportadora, [](TComponent* owner) -> TForm* {
    // A creation that refuses (no row of the current company) must not leave the form behind.
    auto* f = new TF_Entidade2_Transportadora(owner);
    // Set before afterConstruction, so that code running during creation already finds the form
    // through the global.
    F_Entidade2_Transportadora = f;
    try {
      f->afterConstruction();
    } catch (...) {
      // Cleared before Free, so the global does not point at a form that is being destroyed. The
      // bare throw then passes the same exception on to whoever asked for the form.
      F_Entidade2_Transportadora = nullptr;
      f->Free();
      throw;
    }
    return f;
  });
  return true;
}();

}  // namespace

// Only wires things together: no query is opened here. That is left to FormCreate and FormShow,
// when the controls and update objects that depend on the queries are in place.
TF_Entidade2_Transportadora::TF_Entidade2_Transportadora(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Entidade2_Transportadora")),
      Contrato(*this, QryTransportadora, DsqryTransportadora, PapelEntidade::Transportadora) {
  (void)registrado;
  setCaption(QStringLiteral("Detalhes Transportadora"));
  resize(900, 600);
  auto* banco = &DataModule_Library->Database1;

  // The role row.
  QryTransportadora.setConnection(banco);
  QryTransportadora.sql().setText(QString::fromUtf8(kTransportadora));
  // Posts go to a cache and reach the database through UpdQryTransportadora. The explicit
  // statements are needed because the SELECT joins many tables while only TRANSPORTADORA is
  // written.
  QryTransportadora.setCachedUpdates(true);
  QryTransportadora.setUpdateObject(&UpdQryTransportadora);
  {
    // The three lists are filled in one pass over kColunas, so the names and values of the INSERT
    // stay aligned. RAZAO_SOCIAL, for instance, adds "RAZAO_SOCIAL", ":RAZAO_SOCIAL" and
    // "RAZAO_SOCIAL = :RAZAO_SOCIAL". A new column of the table needs only its name in kColunas.
    QStringList cols, params, sets;
    for (const char* c : kColunas) {
      const QString col = QLatin1String(c);
      // The emitter list offers code 0 for "Nenhum", but the table stores no choice as null.
      // DECODE turns 0 into NULL and passes 1 and 2 through unchanged.
      const QString valor =
          col == QLatin1String("TIPO_EMITENTE") ? QStringLiteral("DECODE(:TIPO_EMITENTE,0,NULL,:TIPO_EMITENTE)") : u':' + col;
      cols << col;
      params << valor;
      // The key and the entity are written by the INSERT only; an UPDATE must not move a carrier
      // to another entity.
      if (col != QLatin1String("SEQUENCIAL_TRANSPORTADORA") && col != QLatin1String("ID_ENTIDADE"))
        sets << col + QStringLiteral(" = ") + valor;
    }
    UpdQryTransportadora.insertSql().setText(QStringLiteral("INSERT /*PRG # 6003*/ INTO ZORDA_VEN.TRANSPORTADORA (%1) VALUES (%2)")
                                                 .arg(cols.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
    // Finds the row by the :OLD_ parameter of the key and not by a current field value.
    UpdQryTransportadora.modifySql().setText(
        QStringLiteral("UPDATE /*PRG # 6003*/ ZORDA_VEN.TRANSPORTADORA SET %1 WHERE SEQUENCIAL_TRANSPORTADORA = :OLD_SEQUENCIAL_TRANSPORTADORA")
            .arg(sets.join(QStringLiteral(", "))));
    UpdQryTransportadora.deleteSql().setText(QStringLiteral(
        "DELETE /*PRG # 6003*/ FROM ZORDA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = :OLD_SEQUENCIAL_TRANSPORTADORA"));
  }
  QryTransportadora.afterOpen = [this](DataSet&) { QryTransportadoraAfterOpen(); };
  QryTransportadora.afterInsert = [this](DataSet&) { QryTransportadoraAfterInsert(); };
  QryTransportadora.beforePost = [this](DataSet&) { QryTransportadoraBeforePost(); };
  // The two flags arm the click handlers of the check boxes that are not bound to a column. They
  // are on while the row is edited and go off again after the post.
  QryTransportadora.afterEdit = [this](DataSet&) {
    AcionaEventoChkBox = true;
    AcionaEventoCbxManifesto = true;
  };
  QryTransportadora.afterPost = [this](DataSet&) {
    AcionaEventoChkBox = false;
    AcionaEventoCbxManifesto = false;
  };

  // The MDF-e series per company.
  Q_SerieEmpresa.setConnection(banco);
  Q_SerieEmpresa.sql().setText(QString::fromUtf8(kSerieEmpresa));
  // Cached like the main row, but with its own update object: B_GravaClick applies these rows
  // separately.
  Q_SerieEmpresa.setCachedUpdates(true);
  Q_SerieEmpresa.setUpdateObject(&UPD_SerieEmpresa);
  // The two CT-e series go in as NULL, since this grid only edits the MDF-e series.
  UPD_SerieEmpresa.insertSql().setText(QStringLiteral(
      "INSERT /*PRG # 6003*/ INTO ZORDA_VEN.TRANSPORTADORA_CTE (SEQUENCIAL_TRANSPORTADORA_CTE, SEQUENCIAL_TRANSPORTADORA,"
      " CODIGO_EMPRESA, SERIE_TRANSPORTE, SERIE_TRANSPORTE_FORA_ESTADO, SERIE_MDFE) VALUES (:SEQUENCIAL_TRANSPORTADORA_CTE,"
      " :SEQUENCIAL_TRANSPORTADORA, :CODIGO_EMPRESA, NULL, NULL, :SERIE_MDFE)"));
  // Leaves SERIE_TRANSPORTE and SERIE_TRANSPORTE_FORA_ESTADO out of the SET list, so values that
  // an existing row already has there survive an edit of its MDF-e series.
  UPD_SerieEmpresa.modifySql().setText(QStringLiteral(
      "UPDATE /*PRG # 6003*/ ZORDA_VEN.TRANSPORTADORA_CTE SET SEQUENCIAL_TRANSPORTADORA_CTE = :SEQUENCIAL_TRANSPORTADORA_CTE,"
      " SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA, CODIGO_EMPRESA = :CODIGO_EMPRESA, SERIE_MDFE = :SERIE_MDFE"
      " WHERE SEQUENCIAL_TRANSPORTADORA_CTE = :OLD_SEQUENCIAL_TRANSPORTADORA_CTE"));
  UPD_SerieEmpresa.deleteSql().setText(QStringLiteral(
      "DELETE /*PRG # 6003*/ FROM ZORDA_VEN.TRANSPORTADORA_CTE WHERE SEQUENCIAL_TRANSPORTADORA_CTE = :OLD_SEQUENCIAL_TRANSPORTADORA_CTE"));

  Q_ConfigZorda.setConnection(banco);
  Q_ConfigZorda.sql().setText(QStringLiteral("SELECT * FROM ZORDA.CONFIG_ZORDA"));
  Q_Operadora.setConnection(banco);
  Q_Operadora.sql().setText(QStringLiteral("SELECT * FROM ZORDA_VEN.V_OPERADORA_CELULAR"));
  Q_TipoCartao.setConnection(banco);
  Q_TipoCartao.sql().setText(QStringLiteral("SELECT * FROM ZORDA_FIS.V_TIPO_CARTAO"));
  Q_TipoPropriedade.setConnection(banco);
  Q_TipoPropriedade.sql().setText(QStringLiteral("SELECT * FROM ZORDA_FIS.V_TIPO_PROPRIEDADE"));
  qryTipoEmitente.setConnection(banco);
  // A fixed list built from DUAL instead of a table. The codes are used elsewhere in this form: 0
  // is stored as null, 1 makes the RNTRC compulsory for the MDF-e, and 2 disables the carrier
  // type.
  qryTipoEmitente.sql().setText(t("SELECT 0 CODIGO, 'Nenhum' DESCRICAO FROM DUAL\n"
                                  "UNION ALL SELECT 1, 'Prestação de Serviço de Transporte' FROM DUAL\n"
                                  "UNION ALL SELECT 2, 'Não Prestação de Serviço de Transporte' FROM DUAL"));
  Q_tipoTransportador.setConnection(banco);
  // 'NS' is also what a new row gets in QryTransportadoraAfterInsert, so the combo shows "Não
  // selecionado" from the start. Change both together.
  Q_tipoTransportador.sql().setText(t("SELECT 'NS' CODIGO, 'Não selecionado' DESCRICAO FROM DUAL\n"
                                      "UNION ALL SELECT 'ETC', 'ETC' FROM DUAL\n"
                                      "UNION ALL SELECT 'TAC', 'TAC' FROM DUAL\n"
                                      "UNION ALL SELECT 'CTC', 'CTC' FROM DUAL"));

  // ---- the screen
  auto* raiz = new QVBoxLayout(ClientArea);
  // Makes an edit bound to one column. A read-only one also gives up the focus, so Tab runs
  // through the fields that can be typed in.
  const auto edit = [&](QWidget* pai, const char* nome, zorda::data::DataSource* ds, const char* campo, bool leitura = false) {
    auto* e = new TDBEdit(this, pai, QLatin1String(nome));
    e->setDataSource(ds);
    e->setDataField(QLatin1String(campo));
    if (leitura) {
      e->setReadOnly(true);
      e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
  };
  const auto rotulo = [&](QWidget* pai, const char* texto) { return new TLabel(this, pai, QString(), t(texto)); };
  // Makes a check box bound to its column, storing "1" or "0". The tests in FormShow and before
  // the post compare with "1", so the two texts must stay as they are.
  const auto caixa = [&](QWidget* pai, const char* nome, const char* texto, const char* campo) {
    auto* c = new TDBCheckBox(this, pai, QLatin1String(nome), t(texto));
    c->setDataSource(&DsqryTransportadora);
    c->setDataField(QLatin1String(campo));
    c->ValueChecked = QStringLiteral("1");
    c->ValueUnchecked = QStringLiteral("0");
    return c;
  };
  // Makes a lookup combo over a list. With a null campo it has a list but no column, and its value
  // has to be carried to and from the row by hand.
  const auto combo = [&](QWidget* pai, const char* nome, zorda::data::DataSource* lista, const char* chave, const char* texto,
                         const char* campo) {
    auto* c = new TDBLookupComboBox(this, pai, QLatin1String(nome));
    if (campo) {
      c->setDataSource(&DsqryTransportadora);
      c->setDataField(QLatin1String(campo));
    }
    c->setListSource(lista);
    c->KeyField = t(chave);
    c->ListField = t(texto);
    return c;
  };

  // The master entity's data source, or null when the detail form is not there; the two entity
  // edits in the header then have nothing to show.
  zorda::data::DataSource* mestre = F_Entidade2_Detalhe ? &F_Entidade2_Detalhe->dsEntidade : nullptr;
  pnlCabecalho = new TPanel(this, ClientArea, QStringLiteral("pnlCabecalho"));
  {
    auto* g = new QGridLayout(pnlCabecalho);
    edtCodigoEntidade = edit(pnlCabecalho, "edtCodigoEntidade", mestre, "CODIGO_ENTIDADE", true);
    edtNomeEntidade = edit(pnlCabecalho, "edtNomeEntidade", mestre, "NOME", true);
    g->addWidget(rotulo(pnlCabecalho, "Transportadora"), 0, 0);
    g->addWidget(edtCodigoEntidade, 0, 1);
    g->addWidget(edtNomeEntidade, 0, 2, 1, 4);
    edtPlaca = edit(pnlCabecalho, "edtPlaca", &DsqryTransportadora, "PLACA_VEICULO");
    edtPlaca->CharCase = TEditCharCase::ecUpperCase;
    edtUfPlaca = edit(pnlCabecalho, "edtUfPlaca", &DsqryTransportadora, "UF_PLACA");
    edtUfPlaca->CharCase = TEditCharCase::ecUpperCase;
    g->addWidget(rotulo(pnlCabecalho, "Placa Veículo / UF"), 1, 0);
    g->addWidget(edtPlaca, 1, 1);
    g->addWidget(edtUfPlaca, 1, 2);
    edtCapacidadeCarga = edit(pnlCabecalho, "edtCapacidadeCarga", &DsqryTransportadora, "CAPACIDADE_CARGA");
    edtCapacidadeM3 = edit(pnlCabecalho, "edtCapacidadeM3", &DsqryTransportadora, "CAPACIDADE_M3");
    g->addWidget(rotulo(pnlCabecalho, "Capacidade Carga"), 1, 3);
    g->addWidget(edtCapacidadeCarga, 1, 4);
    g->addWidget(rotulo(pnlCabecalho, "Kg"), 1, 5);
    g->addWidget(edtCapacidadeM3, 1, 6);
    g->addWidget(rotulo(pnlCabecalho, "m³"), 1, 7);
    // Bound to the code from the joined entity and not to ID_ENTIDADE_GERENTE. Typing here changes
    // no stored column by itself: the check before the post looks up the id and sets it.
    edtGerente = edit(pnlCabecalho, "edtGerente", &DsqryTransportadora, "CODIGO_GERENTE");
    btnGerente = new TSpeedButton(this, pnlCabecalho, QStringLiteral("btnGerente"), QStringLiteral("..."));
    edtNomeGerente = edit(pnlCabecalho, "edtNomeGerente", &DsqryTransportadora, "NOME_GERENTE", true);
    g->addWidget(rotulo(pnlCabecalho, "Gerente"), 2, 0);
    g->addWidget(edtGerente, 2, 1);
    g->addWidget(btnGerente, 2, 2);
    g->addWidget(edtNomeGerente, 2, 3, 1, 4);
  }
  raiz->addWidget(pnlCabecalho);

  PageControl1 = new TPageControl(this, ClientArea, QStringLiteral("PageControl1"));
  raiz->addWidget(PageControl1, 1);
  tsFreteCompra = new TTabSheet(this, PageControl1, QStringLiteral("tsFreteCompra"), QStringLiteral("Frete Compra"));
  tsFreteVenda = new TTabSheet(this, PageControl1, QStringLiteral("tsFreteVenda"), QStringLiteral("Frete Venda"));
  tsConhecimento = new TTabSheet(this, PageControl1, QStringLiteral("tsConhecimento"), QStringLiteral("Conhecimento de Transporte"));
  tsManifesto = new TTabSheet(this, PageControl1, QStringLiteral("tsManifesto"), QStringLiteral("Manifesto de Documentos Fiscais"));
  tsMonitoramento = new TTabSheet(this, PageControl1, QStringLiteral("tsMonitoramento"), QStringLiteral("Monitoramento Viagem"));

  // "Frete Venda": "Frete" and "Subcontratação".
  {
    auto* v = new QVBoxLayout(tsFreteVenda);
    PageControlFrete = new TPageControl(this, tsFreteVenda, QStringLiteral("PageControlFrete"));
    v->addWidget(PageControlFrete);
    tsFrete = new TTabSheet(this, PageControlFrete, QStringLiteral("tsFrete"), QStringLiteral("Frete"));
    tsSubcontratacao = new TTabSheet(this, PageControlFrete, QStringLiteral("tsSubcontratacao"), t("Subcontratação"));
    montaSubcontratacao();
  }

  // "Conhecimento de Transporte": "Geral", "Seguro", "CND".
  {
    auto* v = new QVBoxLayout(tsConhecimento);
    PageControlCte = new TPageControl(this, tsConhecimento, QStringLiteral("PageControlCte"));
    v->addWidget(PageControlCte);
    tsCteGeral = new TTabSheet(this, PageControlCte, QStringLiteral("tsCteGeral"), QStringLiteral("Geral"));
    tsSeguro = new TTabSheet(this, PageControlCte, QStringLiteral("tsSeguro"), QStringLiteral("Seguro"));
    tsCnd = new TTabSheet(this, PageControlCte, QStringLiteral("tsCnd"), QStringLiteral("CND"));
    auto* vg = new QVBoxLayout(tsCteGeral);
    PageControlCteGeral = new TPageControl(this, tsCteGeral, QStringLiteral("PageControlCteGeral"));
    vg->addWidget(PageControlCteGeral);
    tsCteGeralDados = new TTabSheet(this, PageControlCteGeral, QStringLiteral("tsCteGeralDados"), QStringLiteral("Geral"));
    tsConfigEmpresa = new TTabSheet(this, PageControlCteGeral, QStringLiteral("tsConfigEmpresa"), t("Configuração por Empresa"));
    auto* g = new QGridLayout(tsCteGeralDados);
    // A plain check box without a column, unlike those made by caixa. FormShow has to tick it from
    // the row, and AcionaEventoChkBox keeps its handler quiet meanwhile.
    chkGerarConhecimentoTransporte =
        new TCheckBox(this, tsCteGeral, QStringLiteral("chkGerarConhecimentoTransporte"), QStringLiteral("Gerar Conhecimento de Transporte"));
    g->addWidget(chkGerarConhecimentoTransporte, 0, 0, 1, 3);
    edtSerieTransporte = edit(tsCteGeral, "edtSerieTransporte", &DsqryTransportadora, "SERIE_TRANSPORTE");
    g->addWidget(rotulo(tsCteGeral, "Série"), 1, 0);
    g->addWidget(edtSerieTransporte, 1, 1);
    ckbUtilizaSerieForaDoEstado =
        new TCheckBox(this, tsCteGeral, QStringLiteral("ckbUtilizaSerieForaDoEstado"), t("Série Específica para CTe's com  início de prestação fora do estado"));
    g->addWidget(ckbUtilizaSerieForaDoEstado, 2, 0, 1, 2);
    // Needed only when the box above it is ticked: the check before the post then refuses an empty
    // or zero series here.
    edtSerieForaEstado = edit(tsCteGeral, "edtSerieForaEstado", &DsqryTransportadora, "SERIE_TRANSPORTE_FORA_ESTADO");
    g->addWidget(rotulo(tsCteGeral, "Série Fora do Estado"), 3, 0);
    g->addWidget(edtSerieForaEstado, 3, 1);
    edtSituacaoTributariaPisCofins =
        edit(tsCteGeral, "edtSituacaoTributariaPisCofins", &DsqryTransportadora, "SITUACAO_TRIBUTARIA_PIS_COFINS");
    // Shows the description from the join and cannot be edited. ValidaSituacaoTributariaSaida
    // clears it together with the code when it refuses that code.
    edtDescSituacaoPisCofins = edit(tsCteGeral, "edtDescSituacaoPisCofins", &DsqryTransportadora, "DESC_SITUACAO_PIS_COFIS", true);
    g->addWidget(rotulo(tsCteGeral, "Situação Tributária"), 4, 0);
    g->addWidget(edtSituacaoTributariaPisCofins, 4, 1);
    btnPesquisaSituacaoTributariaPisCofins =
        new TSpeedButton(this, tsCteGeral, QStringLiteral("btnPesquisaSituacaoTributariaPisCofins"), QStringLiteral("..."));
    g->addWidget(btnPesquisaSituacaoTributariaPisCofins, 4, 2);
    g->addWidget(edtDescSituacaoPisCofins, 4, 3);
    edtAliquotaPis = edit(tsCteGeral, "edtAliquotaPis", &DsqryTransportadora, "ALIQUOTA_PIS");
    edtAliquotaCofins = edit(tsCteGeral, "edtAliquotaCofins", &DsqryTransportadora, "ALIQUOTA_COFINS");
    g->addWidget(rotulo(tsCteGeral, "Alíquota PIS"), 5, 0);
    g->addWidget(edtAliquotaPis, 5, 1);
    g->addWidget(rotulo(tsCteGeral, "Alíquota COFINS"), 6, 0);
    g->addWidget(edtAliquotaCofins, 6, 1);
    edtRntrc = edit(tsCteGeral, "edtRntrc", &DsqryTransportadora, "RNTRC");
    g->addWidget(rotulo(tsCteGeral, "RNTRC"), 7, 0);
    g->addWidget(edtRntrc, 7, 1);
    g->setRowStretch(8, 1);
  }

  // "Manifesto de Documentos Fiscais".
  {
    auto* g = new QGridLayout(tsManifesto);
    // Another unbound box, ticked in FormShow from MDFE_GERAR, with AcionaEventoCbxManifesto as
    // its own flag.
    cbxGerarManifesto = new TCheckBox(this, tsManifesto, QStringLiteral("cbxGerarManifesto"),
                                      t("Gerar Manifesto Eletrônico de Documentos Fiscais"));
    g->addWidget(cbxGerarManifesto, 0, 0, 1, 3);
    cbxGeraMdfeAutomatico = caixa(tsManifesto, "cbxGeraMdfeAutomatico", "Gerar Automaticamente MDFe no Faturamento", "GERA_MDFE_AUTOMATICO");
    g->addWidget(cbxGeraMdfeAutomatico, 1, 0, 1, 3);
    // Bound to the same RNTRC column as edtRntrc on the CT-e page, so a number typed on one page
    // is also the number of the other.
    edtRntrcManifesto = edit(tsManifesto, "edtRntrcManifesto", &DsqryTransportadora, "RNTRC");
    g->addWidget(rotulo(tsManifesto, "RNTRC"), 2, 0);
    g->addWidget(edtRntrcManifesto, 2, 1);
    cbxTipoEmitente = combo(tsManifesto, "cbxTipoEmitente", &DS_TipoEmitente, "CODIGO", "DESCRICAO", "TIPO_EMITENTE");
    g->addWidget(rotulo(tsManifesto, "Tipo Emitente"), 3, 0);
    g->addWidget(cbxTipoEmitente, 3, 1, 1, 2);
    dbTpTrnsp = combo(tsManifesto, "dbTpTrnsp", &DS_tipoTransportador, "CODIGO", "DESCRICAO", "TIPO_TRANSPORTADOR");
    g->addWidget(rotulo(tsManifesto, "Tipo Transportador"), 4, 0);
    g->addWidget(dbTpTrnsp, 4, 1, 1, 2);
    edtCategoriaPedido = edit(tsManifesto, "edtCategoriaPedido", &DsqryTransportadora, "SEQUENCIAL_CATEGORIA_PEDIDO");
    edtDescCategoriaPedido = edit(tsManifesto, "edtDescCategoriaPedido", &DsqryTransportadora, "DESCRICAO_CATEGORIA_PEDIDO", true);
    g->addWidget(rotulo(tsManifesto, "Categoria"), 5, 0);
    g->addWidget(edtCategoriaPedido, 5, 1);
    btnCategoriaPedido = new TSpeedButton(this, tsManifesto, QStringLiteral("btnCategoriaPedido"), QStringLiteral("..."));
    g->addWidget(btnCategoriaPedido, 5, 2);
    g->addWidget(edtDescCategoriaPedido, 5, 3);
    auto* grupo = new TGroupBox(this, tsManifesto, QStringLiteral("gbSerieEmpresa"), t("   Série por Empresa "));
    auto* gv = new QVBoxLayout(grupo);
    auto* botoes = new QHBoxLayout();
    B_IncluiSerieEmpresa = new TSpeedButton(this, grupo, QStringLiteral("B_IncluiSerieEmpresa"), QStringLiteral("Inclui Empresa"));
    B_ExcluiSerieEmpresa = new TSpeedButton(this, grupo, QStringLiteral("B_ExcluiSerieEmpresa"), QStringLiteral("Excluir Empresa"));
    botoes->addWidget(B_IncluiSerieEmpresa);
    botoes->addWidget(B_ExcluiSerieEmpresa);
    botoes->addStretch();
    gv->addLayout(botoes);
    cxGridSerieEmpresa = new TcxGridDBTableView(this, grupo, QStringLiteral("cxGridSerieEmpresa"));
    // The only editable column of the grid. Company code and name are read-only, so the company of
    // a row is not changed by typing over it.
    TColumn serie{QStringLiteral("SERIE_MDFE"), t("Série"), 60};
    serie.Editable = true;
    cxGridSerieEmpresa->setColumns({readOnlyColumn("CODIGO_EMPRESA", "Empresa", 60),
                                    readOnlyColumn("RAZAO_SOCIAL", "Razão Social", 250), serie});
    cxGridSerieEmpresa->setDataSource(&DS_SerieEmpresa);
    // Only the middle of the three events is used; the other two are passed as null.
    setGridExitEvents(cxGridSerieEmpresa, {nullptr, [this](TComponent* s) { cxGridSerieEmpresaExit(s); }, nullptr});
    gv->addWidget(cxGridSerieEmpresa);
    g->addWidget(grupo, 6, 0, 1, 4);
    g->setRowStretch(6, 1);
  }

  {
    auto* v = new QVBoxLayout(tsMonitoramento);
    cbxMonitoramento = caixa(tsMonitoramento, "cbxMonitoramento", "Realizar Integração Automática com Sistema de Monitoramento",
                             "UTILIZA_SISTEMA_MONITORAMENTO");
    v->addWidget(cbxMonitoramento);
    v->addStretch();
  }
  FirstTabField = edtPlaca;

  montaDocumentos();
  montaFrete();
  // The handlers are attached last, so nothing that happens while the pages are being built can
  // run them on a half-built form.
  PageControl1->OnChange = [this](TComponent* s) { PageControl1Change(s); };
  btnGerente->OnClick = [this](TComponent* s) { btnGerenteClick(s); };
  edtGerente->OnExit = [this](TComponent* s) { edtGerenteExit(s); };
  edtGerente->OnKeyDown = [this](TComponent* s, int& k, Qt::KeyboardModifiers m) { edtGerenteKeyDown(s, k, m); };
}

TF_Entidade2_Transportadora::~TF_Entidade2_Transportadora() {
  // Clears the global only if it still points at this instance; otherwise destroying an older form
  // would wipe out the pointer to a newer one.
  if (F_Entidade2_Transportadora == this)
    F_Entidade2_Transportadora = nullptr;
}

// Starts an edit only when none is running. A row being inserted stays in insert, so it is later
// written by the INSERT and not by the UPDATE. The query must be open.
void TF_Entidade2_Transportadora::poeEmEdicao() {
  if (!editando(QryTransportadora))
    QryTransportadora.edit();
}

// Lists are opened first, then the combos that show them are refreshed, and the detail forms come
// last, once nothing further can refuse the creation for lack of a company row.
void TF_Entidade2_Transportadora::FormCreate(TComponent* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  Q_ConfigZorda.open();
  Q_Operadora.open();
  Q_TipoCartao.open();
  Q_TipoPropriedade.open();
  // The three combos are refreshed only after their queries are open, since before that there are
  // no rows to list.
  DBLookupComboBox1->refreshList();
  DBLookupComboBox2->refreshList();
  DBLookupComboBox3->refreshList();
  // Disarms the box handlers until FormShow has ticked the boxes from the row.
  AcionaEventoChkBox = false;
  AcionaEventoCbxManifesto = false;
  // The pointer may be null, hence the test. The entry is hidden because this form does not add
  // rows on request: B_NovoClick does nothing.
  if (Novo1)
    Novo1->Visible = false;
  Contrato.Cria();

  Query mascara(&DataModule_Library->Database1);
  mascara.sql().setText(QStringLiteral("select /*PRG#4370*/ mascara_cnpj, mascara_cpf from zorda.config_zorda"));
  mascara.open();
  // With no configuration row the mask stays empty, instead of being read from a result that has
  // no current row.
  MASK_CPF = mascara.isEmpty() ? QString() : mascara.fieldByName(QStringLiteral("MASCARA_CPF")).asString();
  QryTransportadora.fieldByName(QStringLiteral("PORTADOR_CPF")).setEditMask(MASK_CPF);

  // The card-freight requests name the contracting company by its CNPJ: without the company's row
  // the form cannot work and does not open.
  Query empresa(&DataModule_Library->Database1);
  // GET_EMPRESA runs in the database, so the company is the one the current session is working in.
  empresa.sql().setText(QStringLiteral("SELECT CGC FROM ZORDA_FIS.EMPRESA\n WHERE CODIGO_EMPRESA = ZORDA.PKG_ZORDA.GET_EMPRESA"));
  empresa.open();
  // The error travels through afterConstruction to the registered creator, which frees the form.
  // The test stands before the detail forms are created, so at this point there are none to undo.
  if (empresa.isEmpty())
    throw zorda::ui::Error(QStringLiteral("A empresa %1 não está cadastrada (ZORDA_FIS.EMPRESA): os dados da transportadora "
                                          "não podem ser abertos.")
                               .arg(RetornaEmpresa().toString()));
  CNPJ_Empresa = empresa.fieldByName(QStringLiteral("CGC")).asString();

  // Each detail form is kept twice: in a member, through which FormDestroy frees it, and in its
  // own global.
  F_Seguro = new TF_Entidade2_Transportadora_Seguro(this, &DS_Transportadora_Seguro);
  F_Entidade2_Transportadora_Seguro = F_Seguro;
  F_Serie = new TF_Entidade2_Transportadora_Serie(this, &DS_Transportadora_Serie, &QryTransportadora);
  F_Entidade2_Transportadora_Serie = F_Serie;
  F_CND = new TF_Entidade2_Transportadora_CND(this, &DS_CND);
  F_Entidade2_Transportadora_CND = F_CND;
  // Completes the three only after all of them exist and their globals are set, so one may already
  // refer to another while it is being completed.
  for (TForm* d : std::initializer_list<TForm*>{F_Seguro, F_Serie, F_CND}) d->afterConstruction();

  PageControl1->setActivePage(tsFreteCompra);
  // Calls the handler by hand, because no click has happened yet and the controls that depend on
  // the subcontract type still need their first state.
  rdgTipoSubcontratoClick(rdgTipoSubcontrato);
}

// Loads everything that depends on the carrier's key, then sets the controls from the row. The
// order counts: steps that may start an edit come before the boxes are ticked, and the last
// restriction on dbTpTrnsp comes after Contrato.Mostra.
void TF_Entidade2_Transportadora::FormShow(TComponent*) {
  const auto& m = F_Entidade2_Detalhe->qryEntidade;
  // The plate mask follows the master entity's country. With CODIGO_PAIS "55" four places follow
  // the gap; any other value, an empty one included, gives three.
  QryTransportadora.fieldByName(QStringLiteral("PLACA_VEICULO"))
      .setEditMask(m.fieldByName(QStringLiteral("CODIGO_PAIS")).asString().trimmed() == QLatin1String("55")
                       ? QStringLiteral("LLL 0A00")
                       : QStringLiteral("LLL 000"));
  {
    // Without a carrier row the entity's code stands in for the key. It is the same number that
    // QryTransportadoraAfterInsert gives a new row as SEQUENCIAL_TRANSPORTADORA, so the dependent
    // queries already look under the right key.
    const QVariant chave = QryTransportadora.isEmpty() ? m.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).value()
                                                       : QryTransportadora.fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).value();
    // Each query is closed before its parameter changes, so that it runs again with the new key
    // and does not keep showing the previous carrier.
    for (Query* q : {&Q_Rateio_Frete_Compra, &Q_Transportadora_Frete_Venda, &qryTransportadora_Seguro, &qryTransportadora_Serie, &qryCND}) {
      q->close();
      q->paramByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).setValue(chave);
      q->open();
    }
  }
  // Reads a flag column: only "1" is on, and any other value is off.
  const auto um = [&](const char* c) { return QryTransportadora.fieldByName(QLatin1String(c)).asString() == QLatin1String("1"); };
  habilitaCtrc(um("GERA_CTRC"));
  lblStatusFreteVenda->setText(QString());
  PageControl1->setActivePage(tsFreteCompra);
  PageControlCte->setActivePage(tsCteGeral);
  PageControlCteGeral->setActivePage(tsCteGeralDados);
  habilitaTaxaMonitoramento(um("DESCONTAR_TAXA_MONITORAMENTO"));
  // Called directly to bring the subcontract controls in line with the box, as no click occurs
  // when the form opens.
  cbxSubcontratadoClick(cbxSubcontratado);
  // The payable defaults above may have started the row's edit, which arms the boxes' handlers:
  // ticking the boxes from the row must not run them (the out-of-state box would be written back
  // unticked before it is read).
  AcionaEventoChkBox = false;
  AcionaEventoCbxManifesto = false;
  chkGerarConhecimentoTransporte->setChecked(um("GERAR_CONHECIMENTO_TRANSPORTE"));
  ckbUtilizaSerieForaDoEstado->setChecked(um("UTILIZA_SERIE_TRAN_FORA_ESTADO"));
  cbxGerarManifesto->setChecked(um("MDFE_GERAR"));
  // Armed again only now that the three boxes show the row, so from here on a click by the user
  // takes effect.
  AcionaEventoChkBox = true;
  AcionaEventoCbxManifesto = true;
  // Reopened each time the form is shown, and the combos are refreshed afterwards so that they
  // list the new rows.
  qryTipoEmitente.close();
  qryTipoEmitente.open();
  Q_tipoTransportador.close();
  Q_tipoTransportador.open();
  cbxTipoEmitente->refreshList();
  dbTpTrnsp->refreshList();
  controlaCheckEnvEmail();
  // A label is not bound to the query, so its text is copied by hand each time the form is shown.
  lblAutoTextoTransp->setText(QryTransportadora.fieldByName(QStringLiteral("DESCRICAO_AUTO_TEXTO")).asString());
  Contrato.Mostra();
  // The current state is part of the condition, so this line can disable the combo but not enable
  // it again. With emitter type "2" it becomes disabled; with "1" it stays as it was left by the
  // steps before.
  dbTpTrnsp->setEnabled(dbTpTrnsp->isEnabled() &&
                        QryTransportadora.fieldByName(QStringLiteral("TIPO_EMITENTE")).asString() != QLatin1String("2"));
  Q_PermissaoFuncionario.close();
  Q_PermissaoFuncionario.open();
  Q_SerieEmpresa.close();
  // Uses the same choice of key as the queries above, so the grid works for an entity that has no
  // carrier row yet.
  Q_SerieEmpresa.paramByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))
      .setValue(QryTransportadora.isEmpty() ? m.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).value()
                                            : QryTransportadora.fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).value());
  Q_SerieEmpresa.open();
  HabilitaExclusaoSerieEmpresa();
  TCampoCodigo::Foca(edtPlaca);
}

// The three card combos are not driven by a column here, so each opening of the row has to put its
// values into them.
void TF_Entidade2_Transportadora::QryTransportadoraAfterOpen() {
  for (const char* c : {"TAXA_MONITORAMENTO", "ALIQUOTA_PIS", "ALIQUOTA_COFINS"})
    QryTransportadora.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral("##,###,##0.00"));
  // A null column becomes key 0. The save treats 0 as "nothing chosen" and skips it, so opening a
  // row and saving it leaves a null column null.
  const auto chave = [&](const char* c) {
    const auto& f = QryTransportadora.fieldByName(QLatin1String(c));
    return f.isNull() ? QVariant(0) : f.value();
  };
  DBLookupComboBox1->setKeyValue(chave("TIPO_CARTAO"));
  DBLookupComboBox2->setKeyValue(chave("OPERADORA_CELULAR"));
  DBLookupComboBox3->setKeyValue(chave("TIPO_PROPRIEDADE"));
}

// Fills a new carrier from the entity on the master form, which must be open and on the right
// record.
void TF_Entidade2_Transportadora::QryTransportadoraAfterInsert() {
  const auto& m = F_Entidade2_Detalhe->qryEntidade;
  auto& q = QryTransportadora;
  const auto copia = [&](const char* destino, const char* origem) {
    q.fieldByName(QLatin1String(destino)).setValue(m.fieldByName(QLatin1String(origem)).value());
  };
  copia("ID_ENTIDADE", "ID_ENTIDADE");
  // The entity's code becomes the carrier's key; no sequence is used. FormShow relies on this when
  // there is no carrier row.
  copia("SEQUENCIAL_TRANSPORTADORA", "CODIGO_ENTIDADE");
  copia("RAZAO_SOCIAL", "NOME");
  // These columns have the same name in both tables; the other copies here name source and
  // destination separately where the names differ.
  for (const char* c : {"ENDERECO", "NUMERO", "BAIRRO", "CIDADE", "CEP", "UF"}) copia(c, c);
  copia("CGC", "CPF_CNPJ");
  copia("INSCRICAO_ESTADUAL", "RG_INSCRICAO");
  copia("TELEFONE", "FONE");
  copia("FAX", "FAX");
  // Flags and amounts start at 0, so a new row holds a definite "off" or zero instead of null.
  for (const char* c : {"CAPACIDADE_CARGA", "CAPACIDADE_M3", "GERA_CTRC", "DESCONTAR_TAXA_MONITORAMENTO", "TAXA_MONITORAMENTO",
                        "TIPO_COMESTIVEL", "TIPO_NAO_COMESTIVEL", "GERAR_CONHECIMENTO_TRANSPORTE", "SUBCONTRATADO", "MDFE_GERAR",
                        "GERA_MDFE_AUTOMATICO", "ENVIAR_EMAIL_TRANSPORTADORA", "UTILIZA_SERIE_TRAN_FORA_ESTADO",
                        "UTILIZA_SISTEMA_MONITORAMENTO"})
    q.fieldByName(QLatin1String(c)).setValue(0);
  // The one flag set here that starts switched on.
  q.fieldByName(QStringLiteral("ACEITA_OBS_SUBCONTRATO")).setValue(1);
  q.fieldByName(QStringLiteral("FORMA_DESCONTO")).setValue(QStringLiteral("R"));
  q.fieldByName(QStringLiteral("TIPO_TRANSPORTADOR")).setValue(QStringLiteral("NS"));
}

// Checks the PIS/COFINS code and shows its own message. An empty code does not return at all:
// Abort ends the whole operation without a message. An unknown code, or one whose OPERACAO is "E",
// gives false; any other operation passes.
bool TF_Entidade2_Transportadora::ValidaSituacaoTributariaSaida() {
  const auto& codigo = QryTransportadora.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS_COFINS"));
  if (codigo.isNull() || codigo.asString().trimmed().isEmpty())
    Abort();
  Query q(&DataModule_Library->Database1);
  q.sql().setText(QStringLiteral("SELECT descricao,                                             \n"
                                 "       operacao                                               \n"
                                 "  FROM zorda_fis.situacao_tributaria_pis_cofins               \n"
                                 " WHERE codigo_situacao_pis_cofins = :codigo_situacao_pis_cofins"));
  q.paramByName(QStringLiteral("codigo_situacao_pis_cofins")).setValue(codigo.asString());
  q.open();
  if (q.isEmpty()) {
    MessageBox(t("ATENÇÃO: Situação Tributária não cadastrada!"), t("Atenção"), MB_OK | MB_ICONINFORMATION);
    return false;
  }
  if (q.fieldByName(QStringLiteral("OPERACAO")).asString() == QLatin1String("E")) {
    MessageBox(t("ATENÇÃO: Situação Tributária inválida! Selecione uma Situação Tributária de Saída!"), t("Atenção"),
               MB_OK | MB_ICONINFORMATION);
    // Clears code and description together, so the refused description does not stay beside an
    // empty code. An unknown code, in contrast, is left in place for the user to correct.
    TCampoCodigo::Escreve(QryTransportadora, QStringLiteral("SITUACAO_TRIBUTARIA_PIS_COFINS"), QVariant());
    TCampoCodigo::Escreve(QryTransportadora, QStringLiteral("DESC_SITUACAO_PIS_COFIS"), QVariant());
    return false;
  }
  return true;
}

// Runs before each post of the carrier's row, both to check it and to fill in the keys behind the
// typed codes. Each refusal ends in Abort, which stops the post and leaves the row in edit. Later
// steps rely on the earlier ones having passed, and values already set stay in the row when a
// later step refuses.
void TF_Entidade2_Transportadora::QryTransportadoraBeforePost() {
  auto& q = QryTransportadora;
  const auto campo = [&](const char* c) -> zorda::data::Field& { return q.fieldByName(QLatin1String(c)); };
  const auto um = [&](const char* c) { return campo(c).asString() == QLatin1String("1"); };
  // Does not return: Abort leaves by an exception. The lines after each call count on that and use
  // the value just checked without a further test.
  const auto falha = [&](const char* texto, unsigned icone, QWidget* foco) {
    MessageBox(t(texto), t("Atenção"), MB_OK | icone);
    TCampoCodigo::Foca(foco);
    Abort();
  };

  // 1. The ledger account of the account number must take postings.
  {
    Query c(&DataModule_Library->Database1);
    c.sql().setText(QStringLiteral(
        "SELECT /*PRG # 6003*/ codigo_conta_contabil, zorda_fis.pkg_conta_contabil.possui_filhos(codigo_conta_contabil) possui_filhos \n"
        "  FROM ZORDA_FIS.Conta_Contabil \n"
        " WHERE conta = :numero_conta "));
    // An empty account number matches no row, since SQL does not find null equal to anything. The
    // key is then cleared, so removing the number on screen also removes the account from the
    // carrier.
    c.paramByName(QStringLiteral("numero_conta")).setValue(campo("NUMERO_CONTA").value());
    c.open();
    if (!c.isEmpty()) {
      // An account with child accounts only sums them up, so it is refused; only one at the lowest
      // level is accepted.
      if (c.fieldByName(QStringLiteral("POSSUI_FILHOS")).asFloat() > 0)
        falha("A conta contábil não é do último nível !", MB_ICONERROR, nullptr);
      campo("CODIGO_CONTA_CONTABIL").setValue(c.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
    } else {
      campo("CODIGO_CONTA_CONTABIL").clear();
    }
  }

  // 2. CT-e.
  if (um("GERAR_CONHECIMENTO_TRANSPORTE")) {
    if (nuloOuZero(campo("SERIE_TRANSPORTE")))
      falha("ATENÇÃO: É necessário informar o campo \"Série\" na aba Conhecimento de Transporte!", MB_ICONINFORMATION,
            edtSerieTransporte);
    // The out-of-state series is demanded only when its box is on; otherwise it may stay empty.
    if (um("UTILIZA_SERIE_TRAN_FORA_ESTADO") && nuloOuZero(campo("SERIE_TRANSPORTE_FORA_ESTADO")))
      falha("ATENÇÃO: É necessário informar o campo \"Série Fora do Estado\" na aba Conhecimento de Transporte!",
            MB_ICONINFORMATION, edtSerieForaEstado);
    if (campo("SITUACAO_TRIBUTARIA_PIS_COFINS").asString().isEmpty())
      falha("ATENÇÃO: É necessário informar o campo \"Situação Tributária\" na aba Conhecimento de Transporte!",
            MB_ICONINFORMATION, edtSituacaoTributariaPisCofins);
    // The function has already told the user what is wrong, so the post is stopped here without a
    // second message.
    if (!ValidaSituacaoTributariaSaida())
      Abort();
  }

  // 3. The payable data of a card-freight or freight-letter subcontract.
  const QString tipo = campo("TIPO_SUBCONTRATACAO").asString();
  // Only these three subcontract types need company, title type and account. They are checked in
  // that order, and the first failure stops the rest, so the user gets one message at a time.
  if (tipo == QLatin1String("CF") || tipo == QLatin1String("CI") || tipo == QLatin1String("CA")) {
    if (campo("EMPRESA_LOCAL_PAGAR").isNull())
      falha("ATENÇÃO! É necessário informar a \"Empresa Local\" na aba Frete Venda, por favor verifique.", MB_ICONWARNING,
            dbeEmpresaLocalPag);
    const QVariant local = RetornaValor(QStringLiteral("ZORDA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                        QStringLiteral("CODIGO_EMPRESA"), QString(), campo("EMPRESA_LOCAL_PAGAR").value());
    if (local.isNull() || local.toString().isEmpty()) {
      // The old name is cleared before the message, so the screen does not show a company that no
      // longer matches the code.
      campo("DESCRICAO_LOCAL_PAGAR").clear();
      MessageBox(t("ATENÇÃO! Empresa Local não localizado, por favor verifique!"), t("Atenção"), MB_OK | MB_ICONWARNING);
      TCampoCodigo::Foca(dbeEmpresaLocalPag);
      // Selects the wrong code, so that typing replaces it.
      dbeEmpresaLocalPag->selectAll();
      Abort();
    }
    campo("DESCRICAO_LOCAL_PAGAR").setValue(local);
    // The user types CODIGO_ESPECIE, but the row stores the title type's sequence number. The
    // query below fetches that number along with the description.
    if (campo("CODIGO_ESPECIE").isNull())
      falha("ATENÇÃO! É necessário informar a \"Espécie Título\" na aba Frete Venda, por favor verifique.", MB_ICONWARNING,
            dbeEspecieTituloPag);
    Query especie(&DataModule_Library->Database1);
    especie.sql().setText(QStringLiteral(
        "SELECT SEQUENCIAL_ESPECIE_TITULO, DESCRICAO FROM ZORDA_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :CODIGO_ESPECIE"));
    especie.paramByName(QStringLiteral("CODIGO_ESPECIE")).setValue(campo("CODIGO_ESPECIE").asString());
    especie.open();
    if (especie.isEmpty()) {
      campo("DESCRICAO_ESPECIE_TITULO").clear();
      falha("ATENÇÃO! Espécie do Título não localizada, por favor verifique!", MB_ICONWARNING, dbeEspecieTituloPag);
    }
    campo("DESCRICAO_ESPECIE_TITULO").setValue(especie.fieldByName(QStringLiteral("DESCRICAO")).value());
    if (campo("CODIGO_EMPENHO_PAGAR").isNull())
      falha("ATENÇÃO! É necessário informar a \"Conta Contábil\" na aba Frete Venda, por favor verifique.", MB_ICONWARNING,
            dbeContaContabilPag);
    Query conta(&DataModule_Library->Database1);
    conta.sql().setText(QString::fromUtf8(kContaPagar));
    conta.paramByName(QStringLiteral("CodigoEmpenho")).setValue(campo("CODIGO_EMPENHO_PAGAR").value());
    conta.open();
    if (conta.isEmpty()) {
      campo("DESCRICAO_EMPENHO").clear();
      falha("ATENÇÃO! Conta Contábil não localizada, por favor verifique!", MB_ICONWARNING, dbeContaContabilPag);
    }
    // Read by position: field 0 is the code and field 1 the description. A change in the column
    // order of kContaPagar would put the wrong text here.
    campo("DESCRICAO_EMPENHO").setValue(conta.field(1).value());
    // Stored only after the account has been accepted too, so a refusal in this block leaves the
    // previous title type key in the row.
    campo("ESPECIE_TITULO_PAGAR").setValue(especie.fieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).value());
  } else {
    // This is the joined, typed code. It is not in kColunas, so clearing it affects the screen and
    // not the database.
    campo("CODIGO_ESPECIE").clear();
  }

  // 4. The manager must be a natural person.
  if (!campo("CODIGO_GERENTE").isNull()) {
    // Searches by the typed code, restricted to type 'F'. A code that belongs to another kind of
    // entity is therefore treated like an unknown one.
    const QVariant id = RetornaValor(QStringLiteral("ZORDA_VEN.ENTIDADE E"), QStringLiteral("E.ID_ENTIDADE"),
                                     QStringLiteral("E.CODIGO_ENTIDADE"), QStringLiteral("E.TIPO_ENTIDADE = 'F'"),
                                     campo("CODIGO_GERENTE").value());
    if (id.isNull() || id.toString().isEmpty()) {
      // While the focus is still in the manager field, the post stops without a message;
      // edtGerenteExit shows the same text when the focus leaves, so the user does not get it
      // twice.
      if (!edtGerente->hasFocus()) {
        MessageBox(t("ATENÇÃO! Gerente não localizado, por favor verifique!"), t("Atenção"), MB_OK | MB_ICONWARNING);
        TCampoCodigo::Foca(edtGerente);
      }
      Abort();
    }
    campo("ID_ENTIDADE_GERENTE").setValue(id);
  }

  // 5. MDF-e.
  if (um("MDFE_GERAR")) {
    // Counts rows in the table, not in the grid. A series just typed is seen only if it has
    // already been applied, which is why B_GravaClick writes the series before it saves the row.
    // Rows with an empty SERIE_MDFE do not count.
    Query serie(&DataModule_Library->Database1);
    serie.sql().setText(QStringLiteral(
        "SELECT /*PRG # 6003*/ COUNT(*) FROM ZORDA_VEN.TRANSPORTADORA_CTE CTE, ZORDA_VEN.TRANSPORTADORA T, ZORDA_FIS.EMPRESA EMP\n"
        " WHERE T.SEQUENCIAL_TRANSPORTADORA = CTE.SEQUENCIAL_TRANSPORTADORA\n"
        "   AND EMP.CODIGO_EMPRESA = CTE.CODIGO_EMPRESA\n"
        "   AND CTE.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA\n"
        "   AND CTE.SERIE_MDFE IS NOT NULL"));
    serie.paramByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).setValue(campo("SEQUENCIAL_TRANSPORTADORA").value());
    serie.open();
    if (serie.field(0).asInteger() == 0)
      falha("ATENÇÃO! É necessário informar o Número de Série na aba Manifesto de Documentos Fiscais!", MB_ICONWARNING,
            cxGridSerieEmpresa);
    // The RNTRC is demanded only for emitter type "1". An empty type passes this line and is
    // caught by the next test.
    if (nuloOuZero(campo("RNTRC")) && campo("TIPO_EMITENTE").asString() == QLatin1String("1"))
      falha("ATENÇÃO! É necessário informar o \"RNTRC\" na aba Manifesto de Documentos Fiscais!", MB_ICONWARNING,
            edtRntrcManifesto);
    if (nuloOuZero(campo("TIPO_EMITENTE")))
      falha("ATENÇÃO: É necessário informar o campo \"Tipo Emitente\" na aba Manifesto de Documentos Fiscais!",
            MB_ICONINFORMATION, cbxTipoEmitente);
    if (nuloOuZero(campo("SEQUENCIAL_CATEGORIA_PEDIDO")))
      falha("ATENÇÃO: É necessário informar o campo \"Categoria\" na aba Manifesto de Documentos Fiscais!", MB_ICONINFORMATION,
            edtCategoriaPedido);
  }

  // 6. The card's lookups.
  const auto grava = [&](TDBLookupComboBox* c, const char* coluna) {
    // Skips an unset key and the 0 that QryTransportadoraAfterOpen puts in for null. With key 0 a
    // null TIPO_CARTAO stays null; with key 3 it becomes 3.
    const QVariant k = c->KeyValue();
    if (k.isValid() && !k.isNull() && k.toString() != QLatin1String("0"))
      campo(coluna).setValue(k);
  };
  grava(DBLookupComboBox1, "TIPO_CARTAO");
  grava(DBLookupComboBox2, "OPERADORA_CELULAR");
  grava(DBLookupComboBox3, "TIPO_PROPRIEDADE");

  // 7. A subcontractor needs its type.
  if (um("SUBCONTRATADO") && rdgTipoSubcontrato->ItemIndex() < 0) {
    MessageBox(t("ATENÇÃO: É necessário informar o Tipo de Subcontratação."), t("Atenção"), MB_OK | MB_ICONINFORMATION);
    // The outer page is opened first and then the inner one, so the group the message speaks of is
    // visible when the post stops.
    PageControl1->setActivePage(tsFreteVenda);
    PageControlFrete->setActivePage(tsSubcontratacao);
    Abort();
  }
}

// Both ways of saving, the button and the question on closing, come through here. The entity's id
// is taken from Contrato just before the write, but only if the row is being edited; otherwise
// there is nothing to change.
bool TF_Entidade2_Transportadora::GravaDados() {
  if (editando(QryTransportadora))
    TCampoCodigo::Escreve(QryTransportadora, QStringLiteral("ID_ENTIDADE"), Contrato.IdEntidade());
  return Contrato.GravaPapel();
}

void TF_Entidade2_Transportadora::B_GravaClick(TComponent*) {
  if (Q_SerieEmpresa.isActive()) {
    // A row still being typed is posted first, because applyUpdates sends only what is already in
    // the cache.
    if (editando(Q_SerieEmpresa))
      Q_SerieEmpresa.post();
    Q_SerieEmpresa.applyUpdates();
    // Empties the cache of changes now written; otherwise the next save would send the same ones
    // again.
    Q_SerieEmpresa.commitUpdates();
  }
  // Comes after the series have been applied, since the check before the post counts them in the
  // database. GravaDados is passed as a callback, so Contrato decides when it runs.
  Contrato.Grava([this] { return GravaDados(); });
}

// Saves nothing itself; it only ends the modal form with a cancel result.
void TF_Entidade2_Transportadora::B_SairClick(TComponent*) { setModalResult(mrCancel); }

// Deliberately empty: the form handles one carrier for the entity, and the menu entry for a new
// one is hidden in FormCreate.
void TF_Entidade2_Transportadora::B_NovoClick(TComponent*) {}

// CanClose is passed by reference, so Contrato can keep the form open. It receives the same
// GravaDados as the save button, so the entity's id is set on this path too.
void TF_Entidade2_Transportadora::FormCloseQuery(TComponent*, bool& CanClose) {
  Contrato.FechaConsulta(CanClose, [this] { return GravaDados(); });
}

void TF_Entidade2_Transportadora::FormClose(TComponent* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  QryTransportadora.close();
  // Only a query in edit or insert is posted; a closed or browsing one is left alone, because a
  // post needs a row being edited.
  for (Query* q : {&Q_Rateio_Frete_Compra, &Q_Transportadora_Frete_Venda})
    if (editando(*q))
      q->post();
}

void TF_Entidade2_Transportadora::FormDestroy(TComponent*) {
  // The global goes first, so nothing reaches this form through it while the detail forms are
  // being freed.
  F_Entidade2_Transportadora = nullptr;
  // The detail forms were given pointers to this form's data sources and query, so they are freed
  // here, ahead of those members. Setting the pointers to null afterwards makes a second call do
  // nothing.
  for (TForm* d : std::initializer_list<TForm*>{F_Seguro, F_Serie, F_CND})
    if (d)
      d->Free();
  F_Seguro = nullptr;
  F_Serie = nullptr;
  F_CND = nullptr;
}

// Brings the newly opened page up to date. The two box handlers are called with a null sender,
// because no click took place, so they must not use it.
void TF_Entidade2_Transportadora::PageControl1Change(TComponent*) {
  if (PageControl1->ActivePage() == tsFreteVenda) {
    // The sale page starts again at its first inner page on each visit, with the focus in the
    // first column of its grid.
    PageControlFrete->setActivePage(tsFrete);
    TCampoCodigo::Foca(DBGrid2);
    selecionaColuna(DBGrid2, 0);
  } else if (PageControl1->ActivePage() == tsConhecimento) {
    chkGerarConhecimentoTransporteClick(nullptr);
  } else if (PageControl1->ActivePage() == tsManifesto) {
    cbxGerarManifestoClick(nullptr);
  }
}

void TF_Entidade2_Transportadora::btnGerenteClick(TComponent*) {
  // The test is needed although a disabled button cannot be clicked: the key in edtGerente calls
  // this method directly.
  if (!btnGerente->isEnabled())
    return;
  TCampoCodigo::Foca(edtGerente);
  const QVariant r = F_PesquisaGlobal5->Open(t(kGerente), 1, 2, 3, pgWordSearch);
  // Nothing was chosen, so the method ends before an edit is started and the row stays unchanged.
  if (r.isNull() || !r.isValid())
    return;
  // A field can be written only while the row is in edit, so this has to come before setValue.
  poeEmEdicao();
  QryTransportadora.fieldByName(QStringLiteral("CODIGO_GERENTE")).setValue(r);
  TCampoCodigo::Foca(edtGerente);
  // Setting the code does not fetch the name; running the exit handler fills it in at once.
  edtGerenteExit(edtGerente);
}

// Refreshes the manager's name from the typed code. It puts the row into edit even when the code
// has not changed, because the name is written through the same row. The id that is stored is set
// later, before the post.
void TF_Entidade2_Transportadora::edtGerenteExit(TComponent*) {
  if (!QryTransportadora.isActive())
    return;
  poeEmEdicao();
  const auto& codigo = QryTransportadora.fieldByName(QStringLiteral("CODIGO_GERENTE"));
  auto& nome = QryTransportadora.fieldByName(QStringLiteral("NOME_GERENTE"));
  // An empty code is allowed: the name is cleared and no message appears.
  if (codigo.asString().trimmed().isEmpty()) {
    nome.clear();
    return;
  }
  const QVariant n = RetornaValor(QStringLiteral("ZORDA_VEN.ENTIDADE E"), QStringLiteral("E.NOME"), QStringLiteral("E.CODIGO_ENTIDADE"),
                                  QStringLiteral("TIPO_ENTIDADE = 'F'"), codigo.value());
  if (n.isNull() || n.toString().isEmpty()) {
    nome.clear();
    MessageBox(t("ATENÇÃO! Gerente não localizado, por favor verifique!"), t("Atenção"), MB_OK | MB_ICONWARNING);
    // The wrong code stays in the field for correction. If it is left there, the check before the
    // post refuses the row again.
    TCampoCodigo::Foca(edtGerente);
    return;
  }
  nome.setValue(n);
}

void TF_Entidade2_Transportadora::edtGerenteKeyDown(TComponent*, int& Key, Qt::KeyboardModifiers) {
  // Key 114 opens the same search as the button, without leaving the keyboard.
  if (Key == 114)
    btnGerenteClick(btnGerente);
}

}  // namespace zorda::entities
