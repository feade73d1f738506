/*
 * Edits the rancher role of an entity: one PECUARISTA row plus its signature cards, documents and
 * suspension lawsuits. The constructor wires SQL, events and controls; FormCreate puts the rancher
 * row into insert or edit, and FormShow opens the three child lists with that row's key. Handlers
 * that add a child call SalvaPecuarista first, so the parent row is written before its children.
 * The queries cache their changes: post fills the cache, applyUpdates sends the SQL, and
 * commitUpdates clears the cache so that nothing is sent twice. Checks hang on the beforePost
 * events and end in Abort when they refuse.
 */
#include "entities/rancher/U_Entidade2_Pecuarista.h"

#include "entities/master/U_Entidade2_Detalhe.h"
#include "entities/rancher/ArquivoPecuarista.h"
#include "entities/rancher/U_EntidadePecuaristaDocumentos.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <optional>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Query;

// Set by the registered creator below and by AtualizaDocumentoPecuarista; FormDestroy and the
// destructor clear it.
LibraryGlobal<TF_Entidade2_Pecuarista> F_Entidade2_Pecuarista;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

// An entity without the rancher role gives an empty set here, which FormCreate answers with an
// append.
const char* const kPecuarista = "SELECT /*PRG# 7348*/ * FROM (SELECT P.* FROM ZORDA_PEC.PECUARISTA P WHERE P.ID_ENTIDADE = :ID_ENTIDADE)";
// This one list builds both the INSERT and the UPDATE of UPD_Pecuarista. A column bound to a
// control but absent from it would be shown and edited, yet not written.
const char* const kColunas[] = {"ID_PECUARISTA",      "ID_ENTIDADE",        "CPF_CNPJ",          "CNPJ",
                                "POSSUI_CNPJ",        "UTILIZA_CNPJ_SEFAZ", "TIPO_PESSOA",       "PREVIDENCIA_CONTRIBUICAO",
                                "DESTACA_FUNRURAL",   "INCIDENCIA_FUNRURAL", "ALIQUOTA_FUNRURAL", "NR_LOTE_INICIAL",
                                "NR_LOTE_FINAL"};
// The file's bytes are left out on purpose of size: CARTAO_ASSINATURA_ARQUIVO is written and read
// by separate statements keyed by ID_PECUARISTA_ASSINATURA.
const char* const kCartao =
    "SELECT ID_PECUARISTA_ASSINATURA, ID_PECUARISTA, USUARIO, DATA_INCLUSAO, DATA_VIGENCIA, CARTAO_ASSINATURA_NOME\n"
    "  FROM ZORDA_PEC.PECUARISTA_ASSINATURA\n"
    " WHERE ID_PECUARISTA = :id_pecuarista\n"
    "/* Clausula ORDER BY */\n"
    " ORDER BY DATA_INCLUSAO";
// The inner join drops a document whose TIPO is not in the type view, while the left join keeps
// one that has no result yet. EXCLUIDO = 0 hides the rows that btnExcluiDocumentoClick marks
// instead of deleting.
const char* const kDocumentos =
    "SELECT D.*, T.CODIGO || ' - ' || T.DESCRICAO DESCRICAO_TIPO, R.DESCRICAO DESCRICAO_RESULTADO\n"
    "  FROM ZORDA_PEC.PECUARISTA_DOCUMENTOS D\n"
    " INNER JOIN ZORDA_PEC.V_TIPO_DOC_PECUARISTA_SMGEO T ON T.CODIGO = D.TIPO\n"
    "  LEFT JOIN ZORDA_PEC.V_RESULT_DOC_PECUARISTA_SMGEO R ON R.CODIGO = D.RESULTADO\n"
    " WHERE D.ID_PECUARISTA = :ID_PECUARISTA AND D.EXCLUIDO = 0\n"
    " ORDER BY D.ID_PECUARISTA_DOCUMENTOS";
// Number, type and validity belong to REINF_PROCESSO; the rancher's own table adds just the link.
// A newly added link therefore shows them only after the query is reopened.
const char* const kProcessos =
    "SELECT R.CODIGO_TIPO_PROCESSO, V.DESCRICAO TIPO, R.NUMERO_PROCESSO, R.INICIO_VALIDADE, R.FIM_VALIDADE,\n"
    "       P.ID_PECUARISTA_PROC_JUDICIAL, P.ID_PECUARISTA, P.ID_REINF_PROCESSO\n"
    "  FROM ZORDA_PEC.PECUARISTA_PROCESSO_JUDICIAL P\n"
    "  JOIN ZORDA_FIS.REINF_PROCESSO R ON R.ID_REINF_PROCESSO = P.ID_REINF_PROCESSO\n"
    "  LEFT JOIN ZORDA_FIS.V_REINF_TIPO_PROCESSO V ON V.CODIGO = R.CODIGO_TIPO_PROCESSO\n"
    " WHERE P.ID_PECUARISTA = :ID_PECUARISTA\n"
    " ORDER BY P.ID_PECUARISTA_PROC_JUDICIAL";
// %1 takes the rancher's key, so lawsuits already linked to this rancher are not offered again.
// Those linked to another rancher still are.
const char* const kPesquisaProcesso =
    "select r.id_reinf_processo \"Chave Processo\", r.numero_processo \"Número Processo\", r.codigo_empresa \"Empresa\",\n"
    "       r.inicio_validade \"Início Validade\", r.fim_validade \"Fim Validade\"\n"
    "  from zorda_fis.reinf_processo r\n"
    " where not exists (select 1 from zorda_pec.pecuarista_processo_judicial pj\n"
    "                    where pj.id_reinf_processo = r.id_reinf_processo and pj.id_pecuarista = %1)";

// Signature cards and documents are read from the user's disk whole: a sensible size only.
constexpr qint64 kTamanhoMaximoArquivo = 32 * 1024 * 1024;

// Reads a chosen file whole, or throws an Error with the text to show. Folders and missing paths
// fail isFile, and the size is tested before any byte is read: the limit is 32 * 1024 * 1024 =
// 33,554,432 bytes, and a file of exactly that size passes.
QByteArray leArquivo(const QString& caminho) {
  const QFileInfo info(caminho);
  if (!info.isFile() || info.size() > kTamanhoMaximoArquivo)
    throw zorda::ui::Error(QStringLiteral("Arquivo inválido: ") + caminho);
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly))
    throw zorda::ui::Error(QStringLiteral("Não foi possível ler o arquivo ") + caminho + QStringLiteral(": ") + f.errorString());
  return f.readAll();
}

// True for a row being edited or inserted. A closed query gives false, so callers need no separate
// test.
bool editando(const DataSet& ds) {
  return ds.isActive() && (ds.state() == DataSetState::Edit || ds.state() == DataSetState::Insert);
}

// Runs during static initialisation and registers the creator for the rancher role, so the form
// can be made through the role without its class being named. The creator also sets the global.
const bool registrado = [] {
  RegistraFormularioPapel(PapelEntidade::Pecuarista, [](TComponent* owner) -> TForm* {
    auto* f = zorda::ui::create<TF_Entidade2_Pecuarista>(owner);
    F_Entidade2_Pecuarista = f;
    return f;
  });
  return true;
}();

}  // namespace

// Contrato receives references to the form, Q_Pecuarista and DS_Pecuarista, so it works on the
// same row as the controls. No query is opened here; SQL and events are set up first so that they
// are in place when the opening happens.
TF_Entidade2_Pecuarista::TF_Entidade2_Pecuarista(TComponent* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_Entidade2_Pecuarista")),
      Contrato(*this, Q_Pecuarista, DS_Pecuarista, PapelEntidade::Pecuarista) {
  (void)registrado;
  setCaption(QStringLiteral("Entidade Pecuarista"));
  resize(910, 413);
  auto* banco = &DataModule_Library->Database1;

  Q_Pecuarista.setConnection(banco);
  Q_Pecuarista.sql().setText(QString::fromUtf8(kPecuarista));
  // With cached updates a post does not reach the database by itself. SalvaPecuarista shows the
  // full sequence of post, applyUpdates and commitUpdates.
  Q_Pecuarista.setCachedUpdates(true);
  Q_Pecuarista.setUpdateObject(&UPD_Pecuarista);
  {
    QStringList cols, params, sets;
    for (const char* c : kColunas) {
      const QString col = QLatin1String(c);
      // Turns a null contribution indicator into '1' on both insert and update. The others pass
      // straight through: CNPJ gives the parameter :CNPJ and the assignment "CNPJ = :CNPJ".
      const QString valor = col == QLatin1String("PREVIDENCIA_CONTRIBUICAO") ? QStringLiteral("NVL(:PREVIDENCIA_CONTRIBUICAO, '1')")
                                                                              : u':' + col;
      cols << col;
      params << valor;
      sets << col + QStringLiteral(" = ") + valor;
    }
    UPD_Pecuarista.insertSql().setText(QStringLiteral("INSERT /*PRG# 7348*/ INTO ZORDA_PEC.PECUARISTA (%1) VALUES (%2)")
                                           .arg(cols.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
    UPD_Pecuarista.modifySql().setText(
        QStringLiteral("UPDATE /*PRG# 7348*/ ZORDA_PEC.PECUARISTA SET %1 WHERE ID_PECUARISTA = :OLD_ID_PECUARISTA")
            .arg(sets.join(QStringLiteral(", "))));
    UPD_Pecuarista.deleteSql().setText(
        QStringLiteral("DELETE /*PRG# 7348*/ FROM ZORDA_PEC.PECUARISTA WHERE ID_PECUARISTA = :OLD_ID_PECUARISTA"));
  }
  // Fills a new row from the sequence, the entity and the master's document. The key is drawn here
  // and not at save time, so idPecuarista can already serve the child lists of a row not yet
  // written. The numeric defaults are 0, which the lot check refuses if reserved lots are
  // configured.
  Q_Pecuarista.afterInsert = [this](DataSet& ds) {
    const auto& m = F_Entidade2_Detalhe->qryEntidade;
    ds.fieldByName(QStringLiteral("ID_PECUARISTA")).setValue(ProximoSequencial(QStringLiteral("ZORDA_PEC.SQ_PECUARISTA")));
    ds.fieldByName(QStringLiteral("ID_ENTIDADE")).setValue(Contrato.IdEntidade());
    ds.fieldByName(QStringLiteral("CPF_CNPJ")).setValue(m.fieldByName(QStringLiteral("CPF_CNPJ")).value());
    for (const char* c : {"DESTACA_FUNRURAL", "POSSUI_CNPJ", "UTILIZA_CNPJ_SEFAZ", "NR_LOTE_INICIAL", "NR_LOTE_FINAL",
                          "ALIQUOTA_FUNRURAL"})
      ds.fieldByName(QLatin1String(c)).setValue(0);
    ds.fieldByName(QStringLiteral("INCIDENCIA_FUNRURAL")).setValue(QStringLiteral("R"));
    ds.fieldByName(QStringLiteral("PREVIDENCIA_CONTRIBUICAO")).setValue(QStringLiteral("1"));
    // Only F and J are taken over from the master: "J" stays "J", while an empty or other value
    // becomes "F". The values A and C have to be chosen on this screen.
    const QString tipo = m.fieldByName(QStringLiteral("TIPO_ENTIDADE")).asString();
    ds.fieldByName(QStringLiteral("TIPO_PESSOA"))
        .setValue(tipo == QLatin1String("F") || tipo == QLatin1String("J") ? tipo : QStringLiteral("F"));
  };
  // The masks sit on the fields, so they are set again after each opening. rotuloDocumento also
  // writes to a field of this query and needs it open.
  Q_Pecuarista.afterOpen = [this](DataSet& ds) {
    rotuloDocumento();
    ds.fieldByName(QStringLiteral("CNPJ")).setEditMask(RetornaConfig(QStringLiteral("mascara_cnpj")).toString());
    ds.fieldByName(QStringLiteral("ALIQUOTA_FUNRURAL")).setDisplayFormat(QStringLiteral("##0.00"));
  };
  Q_Pecuarista.beforePost = [this](DataSet&) { verificaPecuarista(); };

  Q_Previdencia.setConnection(banco);
  Q_Previdencia.sql().setText(QStringLiteral("select * from ZORDA_PEC.V_INDICADOR_AQUISICAO_PEC"));

  Q_CartaoAssinatura.setConnection(banco);
  Q_CartaoAssinatura.sql().setText(QString::fromUtf8(kCartao));
  Q_CartaoAssinatura.setCachedUpdates(true);
  Q_CartaoAssinatura.setUpdateObject(&UpdateSQLCartaoAssinatura);
  UpdateSQLCartaoAssinatura.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_PEC.PECUARISTA_ASSINATURA (ID_PECUARISTA_ASSINATURA, ID_PECUARISTA, USUARIO, DATA_INCLUSAO,"
      " DATA_VIGENCIA, CARTAO_ASSINATURA_NOME) VALUES (:ID_PECUARISTA_ASSINATURA, :ID_PECUARISTA, :USUARIO, :DATA_INCLUSAO,"
      " :DATA_VIGENCIA, :CARTAO_ASSINATURA_NOME)"));
  // The file column is not among those written here, so applying a cached change to a card leaves
  // its stored file as it is.
  UpdateSQLCartaoAssinatura.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_PEC.PECUARISTA_ASSINATURA SET ID_PECUARISTA = :ID_PECUARISTA, USUARIO = :USUARIO,"
      " DATA_INCLUSAO = :DATA_INCLUSAO, DATA_VIGENCIA = :DATA_VIGENCIA, CARTAO_ASSINATURA_NOME = :CARTAO_ASSINATURA_NOME"
      " WHERE ID_PECUARISTA_ASSINATURA = :OLD_ID_PECUARISTA_ASSINATURA"));
  UpdateSQLCartaoAssinatura.deleteSql().setText(
      QStringLiteral("DELETE FROM ZORDA_PEC.PECUARISTA_ASSINATURA WHERE ID_PECUARISTA_ASSINATURA = :OLD_ID_PECUARISTA_ASSINATURA"));
  // DATA_VIGENCIA stays null in a new card. Null marks the card in force, and btnIncluiCartaoClick
  // fills it in when a later card takes over. The inclusion date comes from the server and not
  // from the workstation's clock.
  Q_CartaoAssinatura.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_PECUARISTA_ASSINATURA"))
        .setValue(ProximoSequencial(QStringLiteral("zorda_pec.sq_pecuarista_assinatura")));
    ds.fieldByName(QStringLiteral("ID_PECUARISTA")).setValue(idPecuarista());
    ds.fieldByName(QStringLiteral("USUARIO")).setValue(RetornaUsuario());
    ds.fieldByName(QStringLiteral("DATA_INCLUSAO")).setValue(RetornaDataServidor());
  };

  Q_Documentos.setConnection(banco);
  Q_Documentos.sql().setText(QString::fromUtf8(kDocumentos));
  Q_Documentos.setCachedUpdates(true);
  Q_Documentos.setUpdateObject(&updDocumentos);
  // URL_RETORNO_NICEPLANET and ID_INTEGRACAO are missing from this UPDATE but present in the
  // INSERT, so editing a document leaves both as stored.
  updDocumentos.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_PEC.PECUARISTA_DOCUMENTOS SET DESCRICAO = :DESCRICAO, TIPO = :TIPO, DATA_VALIDADE = :DATA_VALIDADE,"
      " RESULTADO = :RESULTADO, DATA_EMISSAO_CERTIDAO = :DATA_EMISSAO_CERTIDAO, EXCLUIDO = :EXCLUIDO"
      " WHERE ID_PECUARISTA_DOCUMENTOS = :OLD_ID_PECUARISTA_DOCUMENTOS"));
  updDocumentos.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_PEC.PECUARISTA_DOCUMENTOS (ID_PECUARISTA_DOCUMENTOS, ID_PECUARISTA, DESCRICAO, TIPO, DATA_VALIDADE,"
      " URL_RETORNO_NICEPLANET, ID_INTEGRACAO, RESULTADO, DATA_EMISSAO_CERTIDAO, EXCLUIDO) VALUES (:ID_PECUARISTA_DOCUMENTOS,"
      " :ID_PECUARISTA, :DESCRICAO, :TIPO, :DATA_VALIDADE, :URL_RETORNO_NICEPLANET, :ID_INTEGRACAO, :RESULTADO,"
      " :DATA_EMISSAO_CERTIDAO, :EXCLUIDO)"));
  updDocumentos.deleteSql().setText(
      QStringLiteral("DELETE FROM ZORDA_PEC.PECUARISTA_DOCUMENTOS WHERE ID_PECUARISTA_DOCUMENTOS = :OLD_ID_PECUARISTA_DOCUMENTOS"));
  // EXCLUIDO must be 0 from the start, since the list's WHERE clause would not return a null
  // value.
  Q_Documentos.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_PECUARISTA_DOCUMENTOS"))
        .setValue(ProximoSequencial(QStringLiteral("ZORDA_PEC.SQ_PECUARISTA_DOCUMENTOS")));
    ds.fieldByName(QStringLiteral("ID_PECUARISTA")).setValue(idPecuarista());
    ds.fieldByName(QStringLiteral("EXCLUIDO")).setValue(0);
  };
  Q_Documentos.beforePost = [this](DataSet&) { verificaDocumento(); };
  // Applied at once; the cache is cleared so that a later apply writes nothing twice.
  Q_Documentos.afterPost = [](DataSet& ds) {
    // A delete does not pass through post, which is why btnExcluiDocumentoClick calls this pair
    // itself.
    ds.applyUpdates();
    ds.commitUpdates();
  };

  // Links are added or deleted, not changed, so there is no modify statement. There is no
  // afterInsert either: btnIncluiProcessoClick sets all three keys before the post.
  Q_Processos.setConnection(banco);
  Q_Processos.sql().setText(QString::fromUtf8(kProcessos));
  Q_Processos.setCachedUpdates(true);
  Q_Processos.setUpdateObject(&upd_Processos);
  upd_Processos.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_PEC.PECUARISTA_PROCESSO_JUDICIAL (ID_PECUARISTA_PROC_JUDICIAL, ID_PECUARISTA, ID_REINF_PROCESSO)"
      " VALUES (:ID_PECUARISTA_PROC_JUDICIAL, :ID_PECUARISTA, :ID_REINF_PROCESSO)"));
  upd_Processos.deleteSql().setText(QStringLiteral(
      "DELETE FROM ZORDA_PEC.PECUARISTA_PROCESSO_JUDICIAL WHERE ID_PECUARISTA_PROC_JUDICIAL = :OLD_ID_PECUARISTA_PROC_JUDICIAL"));
  Q_Processos.beforePost = [this](DataSet&) { verificaProcesso(); };
  // The lawsuits' data source shares the save button's rule.
  DS_Processos.onDataChange = [this](zorda::data::DataSource&, zorda::data::Field*) { Contrato.AtualizaGrava(); };

  // ---- the screen
  auto* raiz = new QVBoxLayout(ClientArea);
  raiz->setContentsMargins(4, 4, 4, 4);
  auto* cabecalho = new QHBoxLayout;
  txtEntidade = new TDBEdit(this, ClientArea, QStringLiteral("txtEntidade"));
  // The entity's name is shown straight from the master form's data source. Without a master form
  // the box simply has no source.
  txtEntidade->setDataSource(F_Entidade2_Detalhe ? &F_Entidade2_Detalhe->dsEntidade : nullptr);
  txtEntidade->setDataField(QStringLiteral("NOME"));
  txtEntidade->setReadOnly(true);
  txtEntidade->setFocusPolicy(Qt::NoFocus);
  cabecalho->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Entidade")));
  cabecalho->addWidget(txtEntidade, 1);
  raiz->addLayout(cabecalho);
  PageControl1 = new TPageControl(this, ClientArea, QStringLiteral("PageControl1"));
  tsDados = new TTabSheet(this, PageControl1, QStringLiteral("tsDados"), QStringLiteral("Dados"));
  tsCartaoAssinatura = new TTabSheet(this, PageControl1, QStringLiteral("tsCartaoAssinatura"), t("Cartão Assinatura"));
  tsDocumentos = new TTabSheet(this, PageControl1, QStringLiteral("tsDocumentos"), QStringLiteral("Documentos"));
  tsProcessos = new TTabSheet(this, PageControl1, QStringLiteral("tsProcessos"), t("Processos de Suspensão Contribuição"));
  raiz->addWidget(PageControl1, 1);

  // Makes an edit box bound to the rancher row. A read-only one also gives up the focus, so Tab
  // passes over it.
  const auto edit = [&](QWidget* pai, const char* nome, const char* campo, bool leitura = false) {
    auto* e = new TDBEdit(this, pai, QLatin1String(nome));
    e->setDataSource(&DS_Pecuarista);
    e->setDataField(QLatin1String(campo));
    if (leitura) {
      e->setReadOnly(true);
      e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
  };
  // Stores the text "1" or "0". FormShow and verificaPecuarista compare with "1", so these values
  // must change together.
  const auto marca = [&](QWidget* pai, const char* nome, const char* campo, const char* texto) {
    auto* c = new TDBCheckBox(this, pai, QLatin1String(nome), t(texto));
    c->setDataSource(&DS_Pecuarista);
    c->setDataField(QLatin1String(campo));
    c->ValueChecked = QStringLiteral("1");
    c->ValueUnchecked = QStringLiteral("0");
    return c;
  };
  {
    auto* g = new QGridLayout(tsDados);
    g->setContentsMargins(6, 6, 6, 6);
    // l is the current grid row. Code and document share row 0, the CNPJ box and the person type
    // row 1, Previdência and the lots row 2. Funrural is placed at l + 1 = 3 while l is still 2,
    // and l += 2 then leaves row 4 as the stretching one.
    int l = 0;
    edtCodigo = edit(tsDados, "edtCodigo", "ID_PECUARISTA", true);
    g->addWidget(new TLabel(this, tsDados, QString(), t("Código")), l, 0);
    g->addWidget(edtCodigo, l, 1);
    lblCpfCnpj = new TLabel(this, tsDados, QStringLiteral("lblCpfCnpj"), QStringLiteral("CPF/CNPJ"));
    edtCpfCnpj = edit(tsDados, "edtCpfCnpj", "CPF_CNPJ");
    g->addWidget(lblCpfCnpj, l, 2);
    g->addWidget(edtCpfCnpj, l++, 3);
    gbCnpj = new TGroupBox(this, tsDados, QStringLiteral("gbCnpj"), QStringLiteral(" CNPJ "));
    auto* gc = new QGridLayout(gbCnpj);
    edtCnpj = new TDBEdit(this, gbCnpj, QStringLiteral("edtCnpj"));
    edtCnpj->setDataSource(&DS_Pecuarista);
    edtCnpj->setDataField(QStringLiteral("CNPJ"));
    cbPossuiCnpj = marca(gbCnpj, "cbPossuiCnpj", "POSSUI_CNPJ", "Utilizar na Emissão da Contra Nota ");
    cbUtilizaCnpjSefaz = marca(gbCnpj, "cbUtilizaCnpjSefaz", "UTILIZA_CNPJ_SEFAZ",
                               "Utilizar na Validação de Chave de Acesso no Recebimento de Animais");
    gc->addWidget(edtCnpj, 0, 0);
    gc->addWidget(cbPossuiCnpj, 1, 0);
    gc->addWidget(cbUtilizaCnpjSefaz, 2, 0);
    g->addWidget(gbCnpj, l, 0, 1, 2);
    rgTipoPessoa = new TDBRadioGroup(this, tsDados, QStringLiteral("rgTipoPessoa"), QStringLiteral("Tipo Pessoa"));
    rgTipoPessoa->Columns = 2;
    rgTipoPessoa->setItems({t("Pessoa Jurídica Agropecuária"), t("Pessoa Jurídica Cooperativa"), t("Pessoa Física"),
                            t("Pessoa Jurídica em Geral")});
    // Matched to the captions by position: the third caption, "Pessoa Física", stores "F".
    // Reordering one list without the other would store the wrong type.
    rgTipoPessoa->Values = {QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("F"), QStringLiteral("J")};
    rgTipoPessoa->setDataSource(&DS_Pecuarista);
    rgTipoPessoa->setDataField(QStringLiteral("TIPO_PESSOA"));
    g->addWidget(rgTipoPessoa, l++, 2, 1, 2);
    cbPrevidencia = new TDBLookupComboBox(this, tsDados, QStringLiteral("cbPrevidencia"));
    cbPrevidencia->setDataSource(&DS_Pecuarista);
    cbPrevidencia->setDataField(QStringLiteral("PREVIDENCIA_CONTRIBUICAO"));
    cbPrevidencia->KeyField = QStringLiteral("CODIGO");
    cbPrevidencia->ListField = QStringLiteral("DESCRICAO");
    cbPrevidencia->setListSource(&DS_Previdencia);
    g->addWidget(new TLabel(this, tsDados, QString(), t("Previdência")), l, 0);
    g->addWidget(cbPrevidencia, l, 1);
    auto* funrural = new TGroupBox(this, tsDados, QStringLiteral("gbFunrural"), QStringLiteral("Funrural"));
    auto* gf = new QGridLayout(funrural);
    cbDestacaFunrural = marca(funrural, "cbDestacaFunrural", "DESTACA_FUNRURAL", "Destaca Funrural");
    rgIncidenciaFunrural = new TDBRadioGroup(this, funrural, QStringLiteral("rgIncidenciaFunrural"));
    rgIncidenciaFunrural->Columns = 2;
    rgIncidenciaFunrural->setItems({t("Incidência sobre Receita de Comercialização"), t("Incidência sobre Folha de Pagamento")});
    // Index 0 stores R and index 1 stores F. habilitaFunrural tests the index, so the order
    // matters there too.
    rgIncidenciaFunrural->Values = {QStringLiteral("R"), QStringLiteral("F")};
    rgIncidenciaFunrural->setDataSource(&DS_Pecuarista);
    rgIncidenciaFunrural->setDataField(QStringLiteral("INCIDENCIA_FUNRURAL"));
    edtAliquotaFunrural = new TDBEdit(this, funrural, QStringLiteral("edtAliquotaFunrural"));
    edtAliquotaFunrural->setDataSource(&DS_Pecuarista);
    edtAliquotaFunrural->setDataField(QStringLiteral("ALIQUOTA_FUNRURAL"));
    gf->addWidget(cbDestacaFunrural, 0, 0);
    gf->addWidget(new TLabel(this, funrural, QString(), QStringLiteral("Reter na Fonte")), 0, 1, Qt::AlignRight);
    gf->addWidget(edtAliquotaFunrural, 0, 2);
    gf->addWidget(new TLabel(this, funrural, QString(), QStringLiteral("%")), 0, 3);
    gf->addWidget(rgIncidenciaFunrural, 1, 0, 1, 4);
    g->addWidget(funrural, l + 1, 0, 1, 4);
    pnlLotes = new TGroupBox(this, tsDados, QStringLiteral("pnlLotes"), QStringLiteral("Lotes Abates Reservados"));
    auto* gl = new QHBoxLayout(pnlLotes);
    edtLoteInicial = edit(pnlLotes, "edtLoteInicial", "NR_LOTE_INICIAL");
    edtLoteFinal = edit(pnlLotes, "edtLoteFinal", "NR_LOTE_FINAL");
    gl->addWidget(new TLabel(this, pnlLotes, QString(), QStringLiteral("Lotes do")));
    gl->addWidget(edtLoteInicial);
    gl->addWidget(new TLabel(this, pnlLotes, QString(), QStringLiteral("ao")));
    gl->addWidget(edtLoteFinal);
    g->addWidget(pnlLotes, l, 2, 1, 2);
    l += 2;
    g->setRowStretch(l, 1);
  }
  // Builds a page with a row of buttons over a read-only grid and returns the grid. The three
  // brace lists run in step: the first button gets the first name and the first text. Each must
  // have at least as many entries as botoes, because n and tx advance without an end test. Since
  // botoes holds addresses of the form's button pointers, those members are set here and can be
  // given handlers afterwards.
  const auto lista = [&](TTabSheet* aba, const char* nome, zorda::data::DataSource* ds, std::vector<TColumn> colunas,
                         std::initializer_list<TSpeedButton**> botoes, std::initializer_list<const char*> nomes,
                         std::initializer_list<const char*> textos) {
    auto* v = new QVBoxLayout(aba);
    auto* barra = new QHBoxLayout;
    auto n = nomes.begin();
    auto tx = textos.begin();
    for (TSpeedButton** b : botoes) {
      *b = new TSpeedButton(this, aba, QLatin1String(*n++), t(*tx++));
      barra->addWidget(*b);
    }
    barra->addStretch();
    v->addLayout(barra);
    auto* grade = new TcxGridDBTableView(this, aba, QLatin1String(nome));
    grade->setColumns(std::move(colunas));
    grade->setDataSource(ds);
    grade->ReadOnly = true;
    v->addWidget(grade, 1);
    return grade;
  };
  grdCartaoAssinatura = lista(
      tsCartaoAssinatura, "grdCartaoAssinatura", &DS_CartaoAssinatura,
      {readOnlyColumn("DATA_INCLUSAO", "Data Inclusão", 130),
       readOnlyColumn("DATA_VIGENCIA", "Data Vigência", 130),
       readOnlyColumn("USUARIO", "Usuário", 100),
       readOnlyColumn("CARTAO_ASSINATURA_NOME", "Nome do Arquivo", 220)},
      {&btnIncluiCartao, &btnExcluiCartao, &btnVisualizaCartao}, {"btnIncluiCartao", "btnExcluiCartao", "btnVisualizaCartao"},
      {"Inclui Cartão de Assinatura", "Exclui Cartão de Assinatura", "Visualizar Cartão de Assinatura"});
  grdCartaoAssinatura->OnTitleClick = [this](TComponent* s, int c) { CliqueTitulo(s, c); };
  grdDocumentos = lista(tsDocumentos, "grdDocumentos", &DS_Documentos,
                        {readOnlyColumn("DESCRICAO", "Descrição", 160),
                         readOnlyColumn("NOME_ARQUIVO", "Nome Arquivo", 140),
                         readOnlyColumn("DESCRICAO_TIPO", "Tipo", 160),
                         readOnlyColumn("DATA_VALIDADE", "Data Validade", 90),
                         readOnlyColumn("DESCRICAO_RESULTADO", "Resultado", 90),
                         readOnlyColumn("DATA_EMISSAO_CERTIDAO", "Data Emissão Certidão", 110),
                         readOnlyColumn("URL_RETORNO_NICEPLANET", "Arquivo Retorno NicePlanet", 200)},
                        {&btnIncluiDocumento, &btnAlteraDocumento, &btnExcluiDocumento},
                        {"btnIncluiDocumento", "btnAlteraDocumento", "btnExcluiDocumento"},
                        {"Incluir arquivo", "Altera Item", "Excluir Arquivo"});
  grdDocumentos->OnDblClick = [this](TComponent* s) { btnAlteraDocumentoClick(s); };
  // The result address is a link: one click opens it.
  grdDocumentos->OnCellClick = [this](TComponent*) {
    // Columns count from 0, so 6 is the seventh one, URL_RETORNO_NICEPLANET. Adding or moving a
    // column before it means changing this number.
    if (grdDocumentos->SelectedIndex() == 6)
      AbreArquivoRetorno();
  };
  grdProcessos = lista(tsProcessos, "grdProcessos", &DS_Processos,
                       {readOnlyColumn("NUMERO_PROCESSO", "Processo", 160),
                        readOnlyColumn("TIPO", "Tipo", 110),
                        readOnlyColumn("INICIO_VALIDADE", "Inicio Validade", 100),
                        readOnlyColumn("FIM_VALIDADE", "Fim Validade", 100)},
                       {&btnIncluiProcesso, &btnExcluiProcesso}, {"btnIncluiProcesso", "btnExcluiProcesso"},
                       {"Incluir arquivo", "Excluir Arquivo"});

  btnIncluiCartao->OnClick = [this](TComponent* s) { btnIncluiCartaoClick(s); };
  btnExcluiCartao->OnClick = [this](TComponent* s) { btnExcluiCartaoClick(s); };
  btnVisualizaCartao->OnClick = [this](TComponent* s) { btnVisualizaCartaoClick(s); };
  btnIncluiDocumento->OnClick = [this](TComponent* s) { btnIncluiDocumentoClick(s); };
  btnAlteraDocumento->OnClick = [this](TComponent* s) { btnAlteraDocumentoClick(s); };
  btnExcluiDocumento->OnClick = [this](TComponent* s) { btnExcluiDocumentoClick(s); };
  btnIncluiProcesso->OnClick = [this](TComponent* s) { btnIncluiProcessoClick(s); };
  btnExcluiProcesso->OnClick = [this](TComponent* s) { btnExcluiProcessoClick(s); };
  // Ticking the box and changing the incidence both lead to habilitaFunrural with the box's state,
  // since the rate depends on the two together.
  cbDestacaFunrural->OnClick = [this](TComponent*) { habilitaFunrural(cbDestacaFunrural->Checked()); };
  rgIncidenciaFunrural->OnClick = [this](TComponent*) { habilitaFunrural(cbDestacaFunrural->Checked()); };
  FirstTabField = edtCpfCnpj;
}

// The event closures capture this. They are cleared before the members are destroyed, so that a
// query closing on its way out cannot call into a form that is half gone.
TF_Entidade2_Pecuarista::~TF_Entidade2_Pecuarista() {
  // Another instance may have taken the global since, and its pointer must then survive.
  if (F_Entidade2_Pecuarista == this)
    F_Entidade2_Pecuarista = nullptr;
  for (DataSet* q : std::initializer_list<DataSet*>{&Q_Pecuarista, &Q_CartaoAssinatura, &Q_Documentos, &Q_Processos}) {
    q->afterInsert = nullptr;
    q->afterOpen = nullptr;
    q->beforePost = nullptr;
    q->afterPost = nullptr;
  }
  DS_Processos.onDataChange = nullptr;
}

// Key of the current rancher row, also valid for an inserted row because the sequence is read in
// afterInsert. A closed query gives 0.
double TF_Entidade2_Pecuarista::idPecuarista() const {
  return Q_Pecuarista.isActive() ? Q_Pecuarista.fieldByName(QStringLiteral("ID_PECUARISTA")).asFloat() : 0;
}

// Reserved lots are switched on by configuration. The same answer decides whether FormShow
// displays the lot fields and whether verificaPecuarista demands them, so a hidden field is not
// required.
bool TF_Entidade2_Pecuarista::lotesReservados() const {
  return RetornaConfig(QStringLiteral("LOTES_ABATE_MANUAL_RESERVADOS")).toInt() == 1;
}

// Chooses the caption and edit mask of the document from the master's person type and the
// company's country. In Brazil the captions are CNPJ and CPF with the configured masks; elsewhere
// the configured foreign names and masks apply.
void TF_Entidade2_Pecuarista::rotuloDocumento() {
  if (!F_Entidade2_Detalhe)
    return;
  const auto& cfg = F_Entidade2_Detalhe->Q_ConfigZorda;
  // Gives an empty string when the configuration is closed, has no row or lacks the column, so the
  // code below can use the result without testing for a missing field.
  const auto config = [&](const char* c) {
    const auto* f = cfg.isActive() && !cfg.isEmpty() ? cfg.findField(QLatin1String(c)) : nullptr;
    return f ? f->asString() : QString();
  };
  // A missing country converts to 0 and therefore counts as abroad.
  const bool brasil = config("CODIGO_PAIS_EMPRESA").toInt() == 55;
  QString rotulo, mascara;
  switch (F_Entidade2_Detalhe->rgTipoPessoa->ItemIndex()) {
    case 0:
      // Abroad without a configured name the caption falls back to CNPJ, but the mask still comes
      // from the foreign setting and may be empty.
      rotulo = brasil || config("NOMENCLATURA_REGISTRO_EXTERIOR").isEmpty() ? QStringLiteral("CNPJ")
                                                                             : config("NOMENCLATURA_REGISTRO_EXTERIOR");
      mascara = brasil ? RetornaConfig(QStringLiteral("mascara_cnpj")).toString() : config("EXTERIOR_MASCARA_PESSOA_JURID");
      break;
    case 1:
      rotulo = brasil || config("EXTERIOR_NOMENCLATURA_FISICA").isEmpty() ? QStringLiteral("CPF")
                                                                           : config("EXTERIOR_NOMENCLATURA_FISICA");
      mascara = brasil ? RetornaConfig(QStringLiteral("mascara_cpf")).toString() : config("EXTERIOR_MASCARA_PESSOA_FISICA");
      break;
    // mascara is left empty on this branch, which removes a mask set for an earlier person type.
    case 2:
      rotulo = t("NºDocumento");
      break;
    // With no person type selected, caption and mask stay as they were.
    default:
      return;
  }
  lblCpfCnpj->setCaption(rotulo);
  Q_Pecuarista.fieldByName(QStringLiteral("CPF_CNPJ")).setEditMask(mascara);
}

// Brings the incidence choice and the rate into line with the Funrural check box. Besides enabling
// controls it can change data: zera puts the rate back to 0 and the incidence to R.
void TF_Entidade2_Pecuarista::habilitaFunrural(bool status) {
  const bool edita = editando(Q_Pecuarista);
  const auto zera = [&] {
    // Fields may be written only while the row is in edit or insert. In any other state just the
    // controls are adjusted.
    if (!edita)
      return;
    Q_Pecuarista.fieldByName(QStringLiteral("ALIQUOTA_FUNRURAL")).setValue(0);
    Q_Pecuarista.fieldByName(QStringLiteral("INCIDENCIA_FUNRURAL")).setValue(QStringLiteral("R"));
  };
  rgIncidenciaFunrural->setReadOnly(!status);
  edtAliquotaFunrural->setEnabled(status);
  if (!status)
    zera();
  // Index 0 is R, incidence on sales. The rate is then reset to 0 and closed for typing even when
  // status is true.
  if (rgIncidenciaFunrural->ItemIndex() == 0) {
    edtAliquotaFunrural->setEnabled(false);
    zera();
  } else {
    edtAliquotaFunrural->setEnabled(true);
  }
}

// Runs before each post of the rancher row, so it also guards the implicit save made before a
// child is added. The checks go in a fixed order and the first refusal shows its message and
// aborts, leaving the later ones unread.
void TF_Entidade2_Pecuarista::verificaPecuarista() {
  const auto& q = Q_Pecuarista;
  const auto texto = [&](const char* c) { return q.fieldByName(QLatin1String(c)).asString(); };
  const auto& cfg = F_Entidade2_Detalhe->Q_ConfigZorda;
  const auto* pais = cfg.isActive() && !cfg.isEmpty() ? cfg.findField(QStringLiteral("CODIGO_PAIS_EMPRESA")) : nullptr;
  // No open configuration, no row or no such column all count as not Brazil, which turns on the
  // first check and turns off the second.
  const bool brasil = pais && pais->asString().toInt() == 55;
  // 1: the check digit of a foreign registration.
  if (!brasil && RetornaConfig(QStringLiteral("valida_ruc_registro_exterior")).toInt() == 1 &&
      texto("TIPO_PESSOA") != QLatin1String("F")) {
    const QString documento = texto("CPF_CNPJ");
    Query dv(&DataModule_Library->Database1);
    dv.sql().setText(QStringLiteral(
        "SELECT /*PRG#4370*/ zorda_ven.pkg_entidade.Pa_Calcular_Dv_11_A(zorda.so_numero(:numero)) digito FROM dual"));
    // Everything but the last character goes to the function, and its answer must equal that last
    // character. For "12345679" it receives "1234567" and has to return "9".
    dv.paramByName(QStringLiteral("numero")).setValue(documento.left(documento.size() - 1));
    dv.open();
    // An empty document is refused before the digit is looked at.
    if (documento.isEmpty() || dv.fieldByName(QStringLiteral("digito")).asString() != documento.right(1)) {
      MessageDlg(t("Dígito Verificador do RUC inválido! "), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      Abort();
    }
  }
  // 2: the CNPJ used on the counter-invoice.
  if (brasil && q.fieldByName(QStringLiteral("POSSUI_CNPJ")).asString() == QLatin1String("1") &&
      RetornaConfig(QStringLiteral("validar_cnpj_cpf")).toInt() == 1) {
    Query v(&DataModule_Library->Database1);
    v.sql().setText(QStringLiteral("SELECT /*PRG#4370*/ zorda_mat.cnpj(:cnpj) valido FROM dual"));
    v.paramByName(QStringLiteral("cnpj")).setValue(texto("CNPJ"));
    v.open();
    if (v.fieldByName(QStringLiteral("valido")).asString() == QLatin1String("N") ||
        texto("CPF_CNPJ") == QLatin1String("99.999.999/9999-99")) {
      MessageBox(t("CNPJ Inválido!"), t("Atenção"), MB_OK | MB_ICONWARNING);
      // The focus moves only to a box that can take it, as the save may come while another page is
      // in front.
      if (edtCnpj->isVisible() && edtCnpj->isEnabled())
        edtCnpj->setFocus();
      Abort();
    }
  }
  // 3: the reserved lots.
  if (lotesReservados()) {
    const auto& ini = q.fieldByName(QStringLiteral("NR_LOTE_INICIAL"));
    const auto& fim = q.fieldByName(QStringLiteral("NR_LOTE_FINAL"));
    // Null and 0 are both refused. A new row starts with 0 in both lot fields, so with reserved
    // lots switched on the user has to fill them in before the row can be posted.
    if (ini.isNull() || ini.asFloat() == 0) {
      MessageDlg(t("Atenção! O campo Lote Inicial deve conter valor maior que Zero. "), TMsgDlgType::mtInformation,
                 TMsgDlgBtn::mbOK);
      Abort();
    }
    if (fim.isNull() || fim.asFloat() == 0) {
      MessageDlg(t("Atenção! O campo Lote Final deve conter valor maior que Zero. "), TMsgDlgType::mtInformation,
                 TMsgDlgBtn::mbOK);
      Abort();
    }
    // Equal numbers pass, so lots 10 to 10 reserve a single one, while 10 to 9 is refused.
    if (fim.asFloat() < ini.asFloat()) {
      MessageDlg(t("Atenção! O campo Lote Final deve ser maior ou igual ao Lote Inicial. "), TMsgDlgType::mtInformation,
                 TMsgDlgBtn::mbOK);
      Abort();
    }
  }
}

// After this the rancher row is in insert or edit, the state in which SalvaPecuarista does its
// work. Contrato.Cria has to come before the isEmpty test, which decides between a new row and the
// existing one.
void TF_Entidade2_Pecuarista::FormCreate(TComponent* Sender) {
  TF_DetailGrid5::FormCreate(Sender);
  Contrato.Cria();
  if (Q_Pecuarista.isEmpty())
    Q_Pecuarista.append();
  else
    Q_Pecuarista.edit();
  Contrato.AtualizaGrava();
  // One document dialog is made here and reused for each inclusion and change, so the document
  // buttons depend on this method having run.
  F_Documentos = zorda::ui::create<TF_EntidadePecuaristaDocumentos>(this);
}

// Reopens the three child lists for the current rancher. The parameter is set by position, which
// works because each of the three statements has just one, the rancher key. A statement given a
// second parameter must keep the key first.
void TF_Entidade2_Pecuarista::reabreListas() {
  for (Query* q : {&Q_CartaoAssinatura, &Q_Documentos, &Q_Processos}) {
    q->close();
    q->params().at(0).setValue(idPecuarista());
    q->open();
  }
}

// Refreshes all that may differ between showings: the indicator list, the lot panel, the Funrural
// controls and the child lists.
void TF_Entidade2_Pecuarista::FormShow(TComponent* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  FirstTabField = edtCpfCnpj;
  PageControl1->setActivePage(tsDados);
  Q_Previdencia.close();
  Q_Previdencia.open();
  cbPrevidencia->refreshList();
  const bool lotes = lotesReservados();
  pnlLotes->setVisible(lotes);
  // The window grows from 413 to 502 in height when the lot panel is shown.
  resize(width(), lotes ? 502 : 413);
  Contrato.Mostra();
  // Applies to an existing row. One still in insert already holds the defaults R and 0 from
  // afterInsert.
  if (Q_Pecuarista.state() == DataSetState::Edit)
    habilitaFunrural(Q_Pecuarista.fieldByName(QStringLiteral("DESTACA_FUNRURAL")).asString() == QLatin1String("1"));
  reabreListas();
}

bool TF_Entidade2_Pecuarista::GravaDados() {
  // The insert defaults set ID_ENTIDADE: nothing of the master is written into the row.
  return Contrato.GravaPapel();
}

// Writes the rancher row so that cards, documents and lawsuits can refer to it, then leaves it
// open for further editing. Without a pending edit it does nothing. No database commit is made
// here: the row stays part of the open transaction.
void TF_Entidade2_Pecuarista::SalvaPecuarista() {
  if (!editando(Q_Pecuarista))
    return;
  // Outside the try: a refusal by verificaPecuarista leaves through here before any SQL is sent,
  // and the calling button handler stops with it.
  Q_Pecuarista.post();
  try {
    Q_Pecuarista.applyUpdates();
  } catch (...) {
    // Post has already ended the edit state, so a failed write reopens the row with the typed
    // values for the user to correct. The error still goes on to the caller.
    Q_Pecuarista.edit();
    throw;
  }
  // Written once: a later save must not write the row again.
  Q_Pecuarista.commitUpdates();
  // Back to edit, otherwise the controls would be bound to a row in browse state and the next call
  // would return at its first test.
  Q_Pecuarista.edit();
}

void TF_Entidade2_Pecuarista::FormCloseQuery(TComponent*, bool& CanClose) {
  // The save is passed as a callback, so Contrato decides whether it is needed and whether the
  // form may close. B_GravaClick hands over the same GravaDados.
  Contrato.FechaConsulta(CanClose, [this] { return GravaDados(); });
}

void TF_Entidade2_Pecuarista::FormDestroy(TComponent*) {
  F_Entidade2_Pecuarista = nullptr;
  if (F_Documentos) {
    // Cleared after the Free so that a second pass through here finds nothing left to release.
    F_Documentos->Free();
    F_Documentos = nullptr;
  }
}

void TF_Entidade2_Pecuarista::B_GravaClick(TComponent*) {
  Contrato.Grava([this] { return GravaDados(); });
}

void TF_Entidade2_Pecuarista::B_SairClick(TComponent*) { setModalResult(mrCancel); }

void TF_Entidade2_Pecuarista::B_NovoClick(TComponent*) {}

// ---------------------------------------------------------------- signature cards

void TF_Entidade2_Pecuarista::btnIncluiCartaoClick(TComponent*) {
  // The card carries the rancher's key, so a row still being inserted is written first. This
  // happens before the file is chosen and stands even if the user then cancels the choice.
  SalvaPecuarista();
  FileDialogRequest pedido;
  pedido.filter = QStringLiteral("|*.txt||*.pdf||*.doc||*.xls");
  QStringList escolhidos;
  if (!MessageService::instance().fileDialog(pedido, escolhidos) || escolhidos.isEmpty())
    return;
  const QString arquivo = escolhidos.first();
  auto& banco = DataModule_Library->Database1;
  // Empty until the file has been read, which lets the handler below tell whether there are
  // database steps to undo.
  std::optional<TrechoTransacao> trecho;
  try {
    // The file is read before the database is touched. A missing or too large file thus ends in
    // the message alone.
    const QByteArray conteudo = leArquivo(arquivo);
    // A failure undoes the card's own steps only: the rancher row saved first and the master's
    // applied changes stay in the open transaction.
    trecho.emplace(&banco, QStringLiteral("INCLUI_CARTAO"));
    // Ends the validity of the card in force, the one with a null DATA_VIGENCIA. It must run
    // before the new card is applied: that one is null as well and would be closed together with
    // the old one.
    Query vigencia(&banco);
    vigencia.sql().setText(QStringLiteral("UPDATE ZORDA_PEC.PECUARISTA_ASSINATURA SET DATA_VIGENCIA = SYSDATE"
                                          " WHERE ID_PECUARISTA = :ID_PECUARISTA AND DATA_VIGENCIA IS NULL"));
    vigencia.paramByName(QStringLiteral("ID_PECUARISTA")).setValue(idPecuarista());
    vigencia.execSql();
    Q_CartaoAssinatura.append();
    Q_CartaoAssinatura.fieldByName(QStringLiteral("CARTAO_ASSINATURA_NOME")).setValue(QFileInfo(arquivo).fileName());
    Q_CartaoAssinatura.post();
    // The row has to be in the table before the next statement, whose UPDATE would otherwise match
    // nothing and leave the card without its file.
    Q_CartaoAssinatura.applyUpdates();
    // The bytes go in by a statement of their own, as the card list neither selects nor inserts
    // the file column.
    Query blob(&banco);
    blob.sql().setText(QStringLiteral("UPDATE ZORDA_PEC.PECUARISTA_ASSINATURA SET CARTAO_ASSINATURA_ARQUIVO = :ARQUIVO"
                                      " WHERE ID_PECUARISTA_ASSINATURA = :ID"));
    blob.paramByName(QStringLiteral("ARQUIVO")).setValue(conteudo);
    blob.paramByName(QStringLiteral("ID")).setValue(Q_CartaoAssinatura.fieldByName(QStringLiteral("ID_PECUARISTA_ASSINATURA")).value());
    blob.execSql();
    // Commits the whole open transaction, including the rancher row saved at the start. The cache
    // is cleared after it, so if the commit throws, cancelUpdates can still drop the new card from
    // the list.
    banco.commit();
    Q_CartaoAssinatura.commitUpdates();
    Q_CartaoAssinatura.close();
    Q_CartaoAssinatura.open();
  } catch (const std::exception& e) {
    // Undone from the outside in: first the database steps, then a row still in insert, last a row
    // posted to the cache. Each part is needed because the failure may come at any step above. The
    // error ends here in a message and is not passed on.
    if (trecho)
      trecho->desfaz();
    if (editando(Q_CartaoAssinatura))
      Q_CartaoAssinatura.cancel();
    Q_CartaoAssinatura.cancelUpdates();
    MessageDlg(t("Problemas ao Incluir o Cartão de Assinatura \r") + zorda::ui::exceptionText(e), TMsgDlgType::mtError,
               TMsgDlgBtn::mbOK);
  }
}

void TF_Entidade2_Pecuarista::btnExcluiCartaoClick(TComponent*) {
  if (!Q_CartaoAssinatura.isActive() || Q_CartaoAssinatura.isEmpty())
    return;
  Query* q = &Q_CartaoAssinatura;
  ExcluiRegistro(q, true, 0);
}

void TF_Entidade2_Pecuarista::btnVisualizaCartaoClick(TComponent*) {
  if (!Q_CartaoAssinatura.isActive() || Q_CartaoAssinatura.isEmpty())
    return;
  // Name and bytes are read by key at the moment of viewing, because the list does not hold the
  // file.
  Query q(&DataModule_Library->Database1);
  q.sql().setText(QStringLiteral("SELECT CARTAO_ASSINATURA_NOME, CARTAO_ASSINATURA_ARQUIVO FROM ZORDA_PEC.PECUARISTA_ASSINATURA"
                                 " WHERE ID_PECUARISTA_ASSINATURA = :ID"));
  q.paramByName(QStringLiteral("ID")).setValue(Q_CartaoAssinatura.fieldByName(QStringLiteral("ID_PECUARISTA_ASSINATURA")).value());
  q.open();
  // A card whose row is gone and one with a blank name both lead to the same notice.
  const QString nome = q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("CARTAO_ASSINATURA_NOME")).asString();
  if (nome.trimmed().isEmpty()) {
    MessageDlg(t("Cartão de Assinatura não anexado! Verifique."), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return;
  }
  // Folder and write failures carry only short internal words such as "pasta" and "gravar", so
  // they are replaced by a text meant for the user.
  try {
    AbreCartaoAssinatura(nome, q.fieldByName(QStringLiteral("CARTAO_ASSINATURA_ARQUIVO")).asBytes());
  } catch (const std::exception&) {
    throw zorda::ui::Error(t("Erro ao Abrir o Cartão de Assinatura!"));
  }
}

// ---------------------------------------------------------------- documents

void TF_Entidade2_Pecuarista::verificaDocumento() {
  // Runs before each post of a document. What is required depends on TIPO: 2 and 4 need a validity
  // date, 1 needs an issue date, a result and a day not used before, and others pass.
  const auto& d = Q_Documentos;
  // A row being hidden skips the checks. Otherwise an incomplete document could not be hidden by
  // btnExcluiDocumentoClick.
  if (d.fieldByName(QStringLiteral("EXCLUIDO")).asFloat() == 1)
    return;
  // An empty or non-numeric type becomes 0, which none of the rules below covers.
  const int tipo = d.fieldByName(QStringLiteral("TIPO")).asString().toInt();
  const auto aviso = [](const char* texto) {
    MessageDlg(t(texto), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    Abort();
  };
  if ((tipo == 2 || tipo == 4) && d.fieldByName(QStringLiteral("DATA_VALIDADE")).isNull())
    aviso("Informe a Data de Validade! ");
  if (tipo != 1)
    return;
  if (d.fieldByName(QStringLiteral("DATA_EMISSAO_CERTIDAO")).isNull())
    aviso("Informe a Data de Emissão Certidão! ");
  if (d.fieldByName(QStringLiteral("RESULTADO")).asString().trimmed().isEmpty())
    aviso("Informe o Resultado! ");
  Query outro(&DataModule_Library->Database1);
  // Looks for another visible document of the same rancher and type issued on the same day. TRUNC
  // drops the time, so 08:00 and 17:30 of one day clash. The row's own key is left out, or
  // changing a stored document would collide with itself, and hidden documents do not count.
  outro.sql().setText(QStringLiteral(
      "SELECT COUNT(*) FROM ZORDA_PEC.PECUARISTA_DOCUMENTOS WHERE ID_PECUARISTA = :ID_PECUARISTA AND TIPO = :TIPO"
      " AND EXCLUIDO = 0 AND ID_PECUARISTA_DOCUMENTOS <> :ID AND TRUNC(DATA_EMISSAO_CERTIDAO) = TRUNC(:DATA)"));
  outro.paramByName(QStringLiteral("ID_PECUARISTA")).setValue(d.fieldByName(QStringLiteral("ID_PECUARISTA")).value());
  outro.paramByName(QStringLiteral("TIPO")).setValue(tipo);
  outro.paramByName(QStringLiteral("ID")).setValue(d.fieldByName(QStringLiteral("ID_PECUARISTA_DOCUMENTOS")).value());
  outro.paramByName(QStringLiteral("DATA")).setValue(d.fieldByName(QStringLiteral("DATA_EMISSAO_CERTIDAO")).value());
  outro.open();
  if (outro.field(0).asFloat() > 0)
    aviso("Não é possível inserir este documento, pois já existe outro documento com a mesma data de emissão certidão! ");
}

void TF_Entidade2_Pecuarista::btnIncluiDocumentoClick(TComponent*) {
  // The new document takes the rancher's key in afterInsert, so the rancher row is written
  // beforehand.
  SalvaPecuarista();
  Query* q = &Q_Documentos;
  F_Documentos->NovoRegistro(q);
  // Type and result descriptions come from the joins in kDocumentos, so the list is read again to
  // show them for the new row.
  Q_Documentos.close();
  Q_Documentos.open();
}

void TF_Entidade2_Pecuarista::btnAlteraDocumentoClick(TComponent*) {
  SalvaPecuarista();
  if (!Q_Documentos.isActive() || Q_Documentos.isEmpty())
    return;
  // A non-zero integration number means the document was already sent, and it can then no longer
  // be changed here. Deletion is treated differently: there the row is hidden.
  if (Q_Documentos.fieldByName(QStringLiteral("ID_INTEGRACAO")).asFloat() != 0) {
    MessageDlg(QStringLiteral("Já foi integrado a NicePlanet"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return;
  }
  Query* q = &Q_Documentos;
  F_Documentos->AlteraRegistro(q);
  Q_Documentos.close();
  Q_Documentos.open();
}

void TF_Entidade2_Pecuarista::btnExcluiDocumentoClick(TComponent*) {
  if (!Q_Documentos.isActive() || Q_Documentos.isEmpty())
    return;
  if (MessageBox(QStringLiteral("Deseja excluir registro?"), QStringLiteral("Mensagem"), MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  if (Q_Documentos.fieldByName(QStringLiteral("ID_INTEGRACAO")).asFloat() != 0) {
    // Sent to the monitoring service: kept, only hidden.
    Q_Documentos.edit();
    // With EXCLUIDO at 1 verificaDocumento lets the post through, and afterPost writes it at once.
    // That is why this branch has no apply of its own.
    Q_Documentos.fieldByName(QStringLiteral("EXCLUIDO")).setValue(1);
    Q_Documentos.post();
  } else {
    Q_Documentos.deleteRecord();
    Q_Documentos.applyUpdates();
    Q_Documentos.commitUpdates();
  }
  // Reading the list again is what makes a hidden row disappear, through the EXCLUIDO = 0
  // condition.
  Q_Documentos.close();
  Q_Documentos.open();
}

// Called by a click on the address column. A document without a returned address ignores the
// click, so no error appears for one still waiting for its result.
void TF_Entidade2_Pecuarista::AbreArquivoRetorno() {
  if (!Q_Documentos.isActive() || Q_Documentos.isEmpty())
    return;
  const QString endereco = Q_Documentos.fieldByName(QStringLiteral("URL_RETORNO_NICEPLANET")).asString();
  if (endereco.trimmed().isEmpty())
    return;
  try {
    BaixaArquivoRetorno(endereco, Q_Documentos.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString());
  } catch (const ErroArquivoRetorno& e) {
    // Refused addresses, failed transfers and replies outside 200 to 299 arrive here with their
    // text ready. Exceptions of other kinds pass through to the caller.
    MessageDlg(e.mensagem(), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  }
}

// ---------------------------------------------------------------- lawsuits

void TF_Entidade2_Pecuarista::verificaProcesso() {
  // Checks a lawsuit link before it is posted. The counts read the table and not the cache, so the
  // row being added is not among those counted.
  const auto& p = Q_Processos;
  const QVariant processo = p.fieldByName(QStringLiteral("ID_REINF_PROCESSO")).value();
  // With no lawsuit chosen there is nothing to compare, and the post goes on.
  if (processo.isNull() || processo.toDouble() <= 0)
    return;
  const auto conta = [&](const char* sql) {
    Query q(&DataModule_Library->Database1);
    q.sql().setText(QString::fromUtf8(sql));
    q.paramByName(QStringLiteral("ID_PECUARISTA")).setValue(idPecuarista());
    q.paramByName(QStringLiteral("ID_REINF_PROCESSO")).setValue(processo);
    q.open();
    return q.field(0).asFloat();
  };
  // N is the chosen lawsuit and R those already linked to the rancher. It refuses when start and
  // end are both equal; periods that merely overlap pass. The same lawsuit is left out here so
  // that the second count can report it with its own message.
  if (conta("SELECT COUNT(*) FROM ZORDA_PEC.PECUARISTA_PROCESSO_JUDICIAL PJ"
            " JOIN ZORDA_FIS.REINF_PROCESSO R ON R.ID_REINF_PROCESSO = PJ.ID_REINF_PROCESSO,"
            " ZORDA_FIS.REINF_PROCESSO N"
            " WHERE PJ.ID_PECUARISTA = :ID_PECUARISTA AND N.ID_REINF_PROCESSO = :ID_REINF_PROCESSO"
            " AND R.ID_REINF_PROCESSO <> N.ID_REINF_PROCESSO"
            " AND R.INICIO_VALIDADE = N.INICIO_VALIDADE AND R.FIM_VALIDADE = N.FIM_VALIDADE") > 0) {
    MessageBox(t("Operação Não Permitida. Já Existe Um Processo com a mesma Validade!"), t("Atenção"), MB_OK | MB_ICONWARNING);
    Abort();
  }
  if (conta("SELECT COUNT(*) FROM ZORDA_PEC.PECUARISTA_PROCESSO_JUDICIAL"
            " WHERE ID_PECUARISTA = :ID_PECUARISTA AND ID_REINF_PROCESSO = :ID_REINF_PROCESSO") > 0) {
    MessageBox(t("Operação Não Permitida. Esse mesmo processo já foi adicionado!"), t("Atenção"), MB_OK | MB_ICONWARNING);
    Abort();
  }
}

void TF_Entidade2_Pecuarista::btnIncluiProcessoClick(TComponent*) {
  SalvaPecuarista();
  // The key is a double, and 'f' with 0 decimals writes it as plain digits, so 10000000 enters the
  // SQL as 10000000 and not in exponent form.
  const QVariant escolhido = F_PesquisaGlobal5->Open(QString::fromUtf8(kPesquisaProcesso).arg(idPecuarista(), 0, 'f', 0), 1, 2,
                                                     3, pgStyle::pgWordSearch);
  // Leaving the search without a choice ends here, though the rancher row saved above stays
  // written.
  if (escolhido.isNull() || !escolhido.isValid())
    return;
  // A link still in edit or insert is finished before a new one is appended, so that both go to
  // the table separately.
  if (editando(Q_Processos)) {
    Q_Processos.post();
    Q_Processos.applyUpdates();
    Q_Processos.commitUpdates();
  }
  Q_Processos.append();
  Q_Processos.fieldByName(QStringLiteral("ID_PECUARISTA_PROC_JUDICIAL"))
      .setValue(ProximoSequencial(QStringLiteral("ZORDA_PEC.SQ_PECUARISTA_PROC_JUDICIAL")));
  Q_Processos.fieldByName(QStringLiteral("ID_PECUARISTA")).setValue(idPecuarista());
  Q_Processos.fieldByName(QStringLiteral("ID_REINF_PROCESSO")).setValue(escolhido);
  // The post runs verificaProcesso. When it refuses, the half-made row is cancelled so that it
  // does not linger in the grid, and the exception goes on to end the handler.
  try {
    Q_Processos.post();
  } catch (...) {
    Q_Processos.cancel();
    throw;
  }
  Q_Processos.applyUpdates();
  Q_Processos.commitUpdates();
  // The inserted row has just its three keys. Number, type and validity appear once the join is
  // read again.
  Q_Processos.close();
  Q_Processos.open();
}

void TF_Entidade2_Pecuarista::btnExcluiProcessoClick(TComponent*) {
  if (!Q_Processos.isActive() || Q_Processos.isEmpty())
    return;
  if (MessageBox(QStringLiteral("Deseja excluir registro?"), QStringLiteral("Mensagem"), MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  // The delete first lives in the cache; applyUpdates sends it and commitUpdates forgets it. The
  // list is not reopened, as no joined column has to be fetched.
  Q_Processos.deleteRecord();
  Q_Processos.applyUpdates();
  Q_Processos.commitUpdates();
}

// ---------------------------------------------------------------- the master's check step

void AtualizaDocumentoPecuarista(const QString& Antigo, const QString& Novo) {
  // Carries a changed document number from the entity over to its rancher row by means of a form
  // that is not shown. Saving through the button puts the change through the same checks as a save
  // by the user.
  auto* f = zorda::ui::create<TF_Entidade2_Pecuarista>(TApplication::current());
  F_Entidade2_Pecuarista = f;
  try {
    auto& documento = f->Q_Pecuarista.fieldByName(QStringLiteral("CPF_CNPJ"));
    // The row is changed only while it still holds the old number. With old "111" and new "222", a
    // rancher registered under "333" keeps "333" and nothing is saved.
    if (documento.asString() == Antigo) {
      documento.setValue(Novo);
      f->B_Grava->Click();
    }
  } catch (...) {
    // The form is freed on this path as well, and the error then reaches the master's check step.
    f->Free();
    throw;
  }
  f->Free();
}

}  // namespace zorda::entities
