// The import form's posting ("&Importar"): the checks before the transaction, then the invoice header,
// the supplier-material links, the item groups, the learned conversions and DE-PARA mappings, the
// items, the CT-e freight-line parameter, the cost distribution, the payables and the XML itself in
// one transaction; after the commit the hand-over to the header close and the final message.

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/RateioItemEntrada.h"
#include "platform/data/dataerror.h"
#include "platform/engine/exact.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/messages.h"
#include "purchasing/xmlimport/EtapasImportacao.h"
#include "purchasing/xmlimport/GravacaoImportacao.h"
#include "purchasing/xmlimport/LeituraImpostos.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_sql.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <cmath>
#include <map>

namespace zorda::purchasing::xmlimport {

namespace {

// Library-wide state, one set per library (each library is its own TApplication).
struct Estado {
  // Set at the end of gravaNota, just before its commit, and changed from outside through the
  // setter.
  bool notaImportadaXML = false;
  // Cleared by each posting before its commit and raised again if the header close fails after it,
  // so it describes the latest invoice.
  bool importadaComInconsistencia = false;
  // Keeps gravaParametrosCte to one insert per posting. B_GravaClick resets it before the
  // transaction starts.
  bool parametroCteGravado = false;
  // The calls made after the commit. When nothing is registered, posting ends with the message
  // alone.
  std::optional<EntregaNotaImportada> entrega;
};

// Guards the map while an entry is looked up or added. The reference handed out stays valid after
// the lock is released, because a std::map does not move its nodes when others are inserted.
QMutex g_mutex;

// The first call from an application creates its entry with the defaults, and later calls return
// that same entry.
Estado& estado() {
  static std::map<const ui::TApplication*, Estado> e;  // built in place, never moved
  QMutexLocker lock(&g_mutex);
  return e.try_emplace(ui::TApplication::current()).first->second;
}

const QString kInformacao = QStringLiteral(".:: Informação ::.");

// A check's message box and the silent stop after it.
[[noreturn]] void informa(const QString& texto) {
  ui::MessageBox(texto, kInformacao, ui::MB_ICONINFORMATION);
  ui::Abort();
}

// Any text starting with T or Y, in either case and after leading blanks, counts as marked. Empty
// text does not.
bool marcado(const QString& agrupar) {
  const QString t = agrupar.trimmed().toUpper();
  return t.startsWith(QLatin1Char('T')) || t.startsWith(QLatin1Char('Y'));
}

// The shortest decimal text of a number (15 significant digits), as the messages write it.
QString curto(double v) {
  // Fifteen digits also hide binary noise: 0.30000000000000004 becomes "0.3". The distribution
  // check relies on this when it compares two sums as text.
  return QString::number(v, 'g', 15);
}

// Amounts on the decimals their NUMBERs hold: sums and a rate's share of a base exact.
ora::Exact exato(double v) { return ora::Exact::fromNumber(v); }
// A rate of 18 on a base of 250 is 18 × 250 × 0.01 = 45. The result is not cut to cents here, so a
// caller that needs cents must round it.
double porCento(double aliquota, double base) { return (exato(aliquota) * exato(base) * ora::Exact::fromUnits(1, 2)).toDouble(); }

QVariant nulo() {
  return QVariant();
}

}  // namespace

bool NotaImportadaXML() {
  return estado().notaImportadaXML;
}
void setNotaImportadaXML(bool valor) {
  estado().notaImportadaXML = valor;
}
bool ImportadaComInconsistencia() {
  return estado().importadaComInconsistencia;
}
bool ParametroCteGravado() {
  return estado().parametroCteGravado;
}
// Replaces the current application's registration. An empty optional removes it.
void RegistraEntregaNotaImportada(std::optional<EntregaNotaImportada> e) {
  estado().entrega = std::move(e);
}
const std::optional<EntregaNotaImportada>& EntregaNotaImportadaRegistrada() {
  return estado().entrega;
}

// An empty text from the check means the warehouse is allowed. A refusal is thrown in an
// unattended import, where nobody could answer a box, and otherwise shown and returned as false
// for the caller to stop on.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AlmoxarifadoPermitido(double almoxarifado, double material) {
  const QString texto = AlmoxarifadoNaoPermitido(almoxarifado, material);
  if (texto.isEmpty()) return true;
  if (ImportacaoMultiCTe) throw ui::Error(texto);
  ui::MessageBox(texto, kInformacao, ui::MB_ICONINFORMATION);
  return false;
}

// Adds one line to the distribution, tied to the first product row, with the account and cost
// object the caller of the unattended import supplied. Nothing happens in an attended import or on
// an empty grid.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GeraDistribuicaoMultiCTe() {
  if (!ImportacaoMultiCTe || RxMemoryData.isEmpty()) return;
  RxMemoryData.first();
  const auto campo = [this](const char* n) -> data::Field& { return RxMemoryData.fieldByName(QString::fromLatin1(n)); };
  RxMDistribuicaoCusto.append();
  RxMDistribuicaoCusto.fieldByName(QStringLiteral("id_item")).setValue(campo("id_item").value());
  RxMDistribuicaoCusto.fieldByName(QStringLiteral("ProdutoPara")).setValue(campo("ProdutoPara").value());
  RxMDistribuicaoCusto.fieldByName(QStringLiteral("CodigoAlmoxarifado")).setValue(campo("CodigoAlmoxarifado").value());
  RxMDistribuicaoCusto.fieldByName(QStringLiteral("CodigoContaContabil")).setAsFloat(MultiCte_CONTA);
  RxMDistribuicaoCusto.fieldByName(QStringLiteral("ContaContabil")).setAsString(MultiCte_DESCR_CONTA_CONTABIL_MC);
  // A cost object of zero means none was given, and the field is then left unset.
  if (MultiCte_OBJETO_CUSTO > 0)
    RxMDistribuicaoCusto.fieldByName(QStringLiteral("CodigoObjetoCusto")).setAsString(curto(MultiCte_OBJETO_CUSTO));
  RxMDistribuicaoCusto.fieldByName(QStringLiteral("ObjetoCusto")).setAsString(MultiCte_DESCR_OBJETO_CUSTO_MC);
  RxMDistribuicaoCusto.fieldByName(QStringLiteral("Valor")).setAsFloat(round2(campo("ProdutoValor").asFloat()));
  RxMDistribuicaoCusto.post();
}

// For a category marked as freight, charges the net value of all product rows to the first row's
// item. The account is the category's own, or the accounts of the related inbound invoice when the
// category asks for those.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GeraDistribuicaoFrete() {
  const auto categoria = [this](const char* n) -> data::Field& { return q_CategoriaEntrada.fieldByName(QString::fromLatin1(n)); };
  if (RxMemoryData.isEmpty() || categoria("FRETE").asInteger() != 1) return;
  ora::Exact soma;
  // The total is taken over the whole grid before the cursor returns to the first row, whose item,
  // material and warehouse every generated line shares.
  for (RxMemoryData.first(); !RxMemoryData.eof(); RxMemoryData.next())
    soma += exato(RxMemoryData.fieldByName(QStringLiteral("ProdutoValorLiquido")).asFloat());
  const double total = soma.toDouble();
  RxMemoryData.first();
  const QVariant item = RxMemoryData.fieldByName(QStringLiteral("id_item")).value();
  const QVariant material = RxMemoryData.fieldByName(QStringLiteral("ProdutoPara")).value();
  const QVariant almoxarifado = RxMemoryData.fieldByName(QStringLiteral("CodigoAlmoxarifado")).value();
  const QVariant objeto = categoria("OBJETO_CUSTO_FRETE").value();
  // Appends one line for an account and value, rounding the value to cents. A null account or cost
  // object leaves its field unset.
  const auto linha = [&](const QVariant& conta, double valor) {
    RxMDistribuicaoCusto.append();
    const auto f = [this](const char* n) -> data::Field& { return RxMDistribuicaoCusto.fieldByName(QString::fromLatin1(n)); };
    f("id_item").setValue(item);
    f("ProdutoPara").setValue(material);
    f("CodigoAlmoxarifado").setValue(almoxarifado);
    if (!conta.isNull() && conta.isValid()) f("CodigoContaContabil").setValue(conta);
    if (!objeto.isNull() && objeto.isValid()) f("CodigoObjetoCusto").setAsString(curto(objeto.toDouble()));
    f("Valor").setAsFloat(round2(valor));
    RxMDistribuicaoCusto.post();
  };
  if (categoria("OBTER_CONTA_DOC_REFERENCIADO").asInteger() != 0) {
    // Only the current related document, and only an inbound invoice.
    if (RxMemoryDocRelacionados.isEmpty() ||
        !RxMemoryDocRelacionados.fieldByName(QStringLiteral("tipo_doc")).asString().startsWith(QLatin1Char('E')))
      return;
    Comando contas(sql::Q_ContasDocReferenciado);
    contas("SEQUENCIAL_NOTA_ENTRADA", RxMemoryDocRelacionados.fieldByName(QStringLiteral("sequencial_nota")).value())(
        "CODIGO_EMPRESA", CodigoEmpresa);
    data::Query& q = contas.query();
    q.open();
    // Each row gives an account and its percentage of the total: on 1000.00, rows of 30 and 70
    // produce lines of 300.00 and 700.00.
    for (; !q.eof(); q.next()) linha(q.field(0).value(), porCento(q.field(1).asFloat(), total));
    q.close();
    return;
  }
  linha(categoria("EMPENHO_FRETE").value(), total);
}

// Inserts one record per related document, whether or not a matching invoice is found. A row with
// an access key is searched by that key, and one without a key but of model 1 or 4 by its number,
// series, date and value. Categories that do not relate documents store nothing.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaDocumentosRelacionados(double nota) {
  if (q_CategoriaEntrada.fieldByName(QStringLiteral("RELACIONAR_DOCUMENTOS")).asInteger() != 1) return;
  // Holds the kind of the last invoice found by key. It reaches the header only if at least one
  // key was found, so this initial value is never written by itself.
  QString tipoDocumentos = QStringLiteral("NE");
  bool achouChave = false;
  for (RxMemoryDocRelacionados.first(); !RxMemoryDocRelacionados.eof(); RxMemoryDocRelacionados.next()) {
    const auto r = [this](const char* n) -> data::Field& { return RxMemoryDocRelacionados.fieldByName(QString::fromLatin1(n)); };
    QVariantMap v;  // the row's own values; the others are stored null
    const QString chave = r("chaveacesso").asString().trimmed();
    const QString modelo = r("Mod").asString().trimmed();
    if (!chave.isEmpty()) {
      Comando nfe(sql::Q_BuscaNfe);
      nfe("CODIGO_EMPRESA", CodigoEmpresa)("CHAVE", chave);
      data::Query& q = nfe.query();
      q.open();
      if (q.isEmpty()) v[QStringLiteral("TIPO")] = QStringLiteral("I");
      for (; !q.eof(); q.next()) {
        achouChave = true;
        v[QStringLiteral("MODELO")] = QStringLiteral("NFE");
        v[QStringLiteral("CHAVE_ACESSO")] = chave;
        const bool saida = q.field(0).asInteger() == 1;
        // The query's first field tells an outbound invoice (1) from an inbound one, and that
        // choice decides which of the two relation columns receives the number.
        v[QStringLiteral("TIPO")] = saida ? QStringLiteral("S") : QStringLiteral("E");
        v[saida ? QStringLiteral("NOTA_SAIDA_RELACIONADA") : QStringLiteral("NOTA_ENTRADA_RELACIONADA")] = q.field(1).value();
        tipoDocumentos = saida ? QStringLiteral("NS") : QStringLiteral("NE");
      }
      q.close();
    } else if (modelo == QLatin1String("1") || modelo == QLatin1String("01") || modelo == QLatin1String("4") ||
               modelo == QLatin1String("04")) {
      // Models "4" and "04" are stored as NFP, "1" and "01" as NF.
      const bool produtor = modelo.endsWith(QLatin1Char('4'));
      v[QStringLiteral("MODELO")] = produtor ? QStringLiteral("NFP") : QStringLiteral("NF");
      const QDate emissao = QDate::fromString(r("DataEmissao").asString(), QStringLiteral("dd/MM/yyyy"));
      const QString valor = r("Valor").asString().trimmed();
      Comando nfp(sql::Q_BuscaNFP);
      // A blank or "0" value is bound as null and not as an amount of zero.
      nfp("DATA_EMISSAO", emissao)("ESPECIE", r("especie").asString())("NUMERO", r("Nota").value())("SERIE", r("serie").asString())(
          "VALOR", valor.isEmpty() || valor == QLatin1String("0") ? nulo() : QVariant(ValorXml(valor, 0)));
      data::Query& q = nfp.query();
      q.open();
      for (; !q.eof(); q.next()) {
        v[QStringLiteral("ID_NOTA_FISCAL_PRODUTOR")] = q.field(0).value();
        v[QStringLiteral("TIPO")] = QStringLiteral("R");
      }
      if (q.isEmpty()) {
        // With no match, the row's own series, number and date are stored so that the document can
        // still be identified.
        v[QStringLiteral("TIPO")] = QStringLiteral("I");
        v[QStringLiteral("SERIE")] = r("serie").asString();
        v[QStringLiteral("NUMERO_DOCUMENTO")] = r("Nota").value();
        v[QStringLiteral("DATA_EMISSAO")] = r("DataEmissao").asString();
      }
      q.close();
    }
    Comando insere(sql::Q_insereDocReferenciado);
    insere("ID", framework::ProximoSequencial(QStringLiteral("ZORDA_MAT.SQ_NOTA_ENTRADA_DOCUMENTOS")))("SEQUENCIAL_NOTA_ENTRADA", nota);
    // All the columns are bound for every row. A name absent from the map yields an invalid
    // QVariant, so nothing carries over from the previous document.
    for (const char* c : {"TIPO", "NOTA_ENTRADA_RELACIONADA", "NOTA_SAIDA_RELACIONADA", "ID_NOTA_FISCAL_PRODUTOR", "MODELO", "SERIE",
                          "NUMERO_DOCUMENTO", "DATA_EMISSAO", "CHAVE_ACESSO"})
      insere(c, v.value(QString::fromLatin1(c)));
    insere.executa();
  }
  if (achouChave) Comando(sql::Q_TipoDocumentosRelacionados)("TIPO", tipoDocumentos)("SEQUENCIAL_NOTA_ENTRADA", nota).executa();
}

// Runs before the transaction opens, so a question waiting for its answer holds no database locks
// from this posting. Any failed check leaves by an exception or an abort, and B_GravaClick goes no
// further.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::verificaAntesDaGravacao() {
  VerificaDatasCategoria(edt_Data, edt_DataVazia, edt_DataEmi, edt_DataEmiVazia, edt_CategoriaEntrada);
  verificaReferencias();
  if (!RxMTitulos.isEmpty() && RxMTitulos.fieldByName(QStringLiteral("Fornecedor")).asFloat() != codFornecNf) {
    const QString pergunta = QStringLiteral(
        "O Fornecedor informado no Título a Pagar é diferente do Fornecedor da Nota de Entrada.\r"
        "Deseja realmente importar a nota, sendo o fornecedor do título diferente do fornecedor da nota?");
    // Any answer other than Yes ends the posting, with a message that nothing was done.
    if (ui::MessageBox(pergunta, kInformacao, ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES)
      informa(QStringLiteral("Operação não realizada!"));
  }
  // For a CT-e, each referenced document must already be registered: an inbound invoice with
  // situation F, an outbound one with situation I. The first that fails stops the posting.
  if (TipoDocumentoXML() == QLatin1String("CTe") && !RxMemoryDocRelacionados.isEmpty()) {
    for (RxMemoryDocRelacionados.first(); !RxMemoryDocRelacionados.eof(); RxMemoryDocRelacionados.next()) {
      const QString chave = RxMemoryDocRelacionados.fieldByName(QStringLiteral("chaveacesso")).asString();
      // The query is a member reused for every row, so it is closed before new parameters are
      // bound.
      Q_BuscaNotaEntradaSaida.close();
      Q_BuscaNotaEntradaSaida.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa);
      Q_BuscaNotaEntradaSaida.paramByName(QStringLiteral("CHAVE")).setAsString(chave);
      Q_BuscaNotaEntradaSaida.open();
      QString texto;
      if (Q_BuscaNotaEntradaSaida.isEmpty()) {
        texto = QStringLiteral("Atenção! Não foi encontrada a Nota de Entrada ou Saída correspondente a Nota informada em "
                               "\"Documentos Referenciados\"!\rChave de acesso: ") +
                chave + QStringLiteral("\rÉ necessário lança-la primeiro.");
      } else {
        const QString tipo = Q_BuscaNotaEntradaSaida.fieldByName(QStringLiteral("TIPO_DOC")).asString().left(1).toUpper();
        const QString situacao = Q_BuscaNotaEntradaSaida.fieldByName(QStringLiteral("SITUACAO")).asString();
        if (tipo == QLatin1String("E") && situacao != QLatin1String("F"))
          texto = QStringLiteral("Atenção! A Nota de Entrada correspondente a Nota informada em \"Documentos Referenciados\" não "
                                 "está \"FECHADA\"!\rChave de acesso: ") +
                  chave + QStringLiteral("\rÉ necessário fechar essa nota primeiro.");
        else if (tipo == QLatin1String("S") && situacao != QLatin1String("I"))
          texto = QStringLiteral("Atenção! A Nota de Saida correspondente a Nota informada em \"Documentos Referenciados\" não "
                                 "está \"AUTORIZADA\"!\rChave de acesso: ") +
                  chave + QStringLiteral("\rÉ necessário verificar a situação da nota primeiro.");
      }
      // The fields have been read into local strings by now, so the query can be closed before the
      // abort below leaves the method.
      Q_BuscaNotaEntradaSaida.close();
      if (!texto.isEmpty()) {
        ui::MessageBox(texto, QStringLiteral("Atenção"), ui::MB_ICONERROR | ui::MB_OK);
        ui::Abort();
      }
    }
  }
}

// An empty text means the document may be posted. It is asked before the transaction and again
// after a duplicate-key error, so both cases give the same wording.
QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::recusaDocumentoLancado() {
  return RecusaDocumentoLancado(CodigoEmpresa, IdEntidade, NumeroNota, Serie, Especie, ChaveAcessoNFe);
}

// Drives the whole posting: refusals, checks, one transaction around gravaNota, then the hand-over
// and the closing of the form. Errors up to the commit roll everything back, while later ones
// leave the invoice stored.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::B_GravaClick(ui::TComponent*) {
  // The number is set only after a successful commit, so a second click on a posted document stops
  // here, while a failed posting can be tried again.
  if (SequencialNotaEntrada > 0)
    throw ui::Error(QStringLiteral("Documento %1 já importado (nota de entrada %2).").arg(NumeroNota, curto(SequencialNotaEntrada)));
  if (const QString recusa = recusaDocumentoLancado(); !recusa.isEmpty())
    throw ui::Error(recusa);
  // A blank or zero category in the field keeps the one the form already holds.
  if (!edt_CategoriaEntrada->text().trimmed().isEmpty() && edt_CategoriaEntrada->Value() != 0)
    SeqCategoriaEntrada = edt_CategoriaEntrada->Value();
  verificaAntesDaGravacao();

  data::Connection& banco = framework::DataModule_Library->Database1;
  // At most one freight-line parameter is learned per posting (not per library session: a later CT-e of
  // another category or description still teaches its own).
  estado().parametroCteGravado = false;
  // A transaction that is already open is joined, and gravaNota's commit then ends that one too.
  if (!banco.inTransaction()) banco.startTransaction();
  try {
    gravaNota();
  } catch (const std::exception& e) {
    // The rollback comes before any further query, so the repeated duplicate check below does not
    // see this posting's own rows.
    if (banco.inTransaction()) banco.rollback();
    // Another workstation posted the same key meanwhile: said as the check above says it.
    const auto* repetida = dynamic_cast<const data::DatabaseError*>(&e);
    // Code 1 is Oracle's unique-constraint violation, and the constraint name limits this to the
    // document key. If the second check finds nothing to report, the general message below is
    // used.
    if (repetida && repetida->code() == 1 && repetida->text().contains(QLatin1String("UK_NOTA_ENTRADA_CHAVE_EMPRESA"))) {
      if (const QString recusa = recusaDocumentoLancado(); !recusa.isEmpty()) throw ui::Error(recusa);
    }
    throw ui::Error(QStringLiteral("Erro ao importar nota ") + NumeroNota + QStringLiteral(" - ") + ui::exceptionText(e));
  }

  // Committed: whatever fails from here on leaves the invoice in place, open for correction.
  const std::optional<EntregaNotaImportada> entrega = estado().entrega;
  if (entrega && entrega->FechaEConfere) {
    if (!ImportacaoMultiCTe) {
      // The panel is centred and painted at once with repaint, because the close that follows
      // blocks the event loop and an ordinary update would not appear until it ended.
      pnlGerandoNota->move((width() - pnlGerandoNota->width()) / 2, (height() - pnlGerandoNota->height()) / 2);
      pnlGerandoNota->setVisible(true);
      pnlGerandoNota->raise();
      pnlGerandoNota->repaint();
    }
    QElapsedTimer relogio;
    relogio.start();
    try {
      entrega->FechaEConfere(SequencialNotaEntrada, ImportacaoMultiCTe);
    } catch (const std::exception&) {
      // The error is reduced to a flag, because the invoice is already committed and the remaining
      // steps must still tell the user about it.
      estado().importadaComInconsistencia = true;
    }
    // Kept apart so that the unattended import can subtract the closing time from the posting
    // time.
    TempoFechamento = relogio.nsecsElapsed();
    pnlGerandoNota->setVisible(false);
  }
  if (ImportacaoMultiCTe) {
    // An unattended caller learns of inconsistencies by this exception, even though the invoice is
    // already stored.
    if (estado().importadaComInconsistencia) throw ui::Error(QStringLiteral("Multi CTe importado com inconsistências"));
  } else if (estado().importadaComInconsistencia) {
    ui::MessageBox(QStringLiteral("Documento ") + NumeroNota + QStringLiteral(" - Importado com inconsistências!"),
                   QStringLiteral("Atenção"), ui::MB_ICONWARNING);
  } else {
    ui::MessageBox(QStringLiteral("Documento ") + NumeroNota + QStringLiteral(" - Dados Importados com sucesso."),
                   QStringLiteral("Informação"), ui::MB_ICONINFORMATION);
  }
  // In an attended import the editor opens after an inconsistent close too, so that the user can
  // correct the invoice.
  if (entrega && entrega->AbreEditor) entrega->AbreEditor(SequencialNotaEntrada);
  close();
}

// Does all the writing of one posting, in an order the steps depend on: checks, header, supplier
// links, items, financial data, related documents, XML, commit. It leaves by exception on any
// failure, and the caller rolls back.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaNota() {
  data::Connection& banco = framework::DataModule_Library->Database1;
  const bool cte = TipoDocumentoXML() == QLatin1String("CTe");
  const auto campo = [this](const char* n) -> data::Field& { return RxMemoryData.fieldByName(QString::fromLatin1(n)); };

  // A row still being edited is posted first, so that the walks below read what the user typed
  // last.
  for (data::MemTable* t : {&RxMemoryData, &RxMDistribuicaoCusto})
    if (t->state() == data::DataSetState::Edit || t->state() == data::DataSetState::Insert) t->post();
  // Posting takes every distribution line, whichever product row the box shows.
  struct FiltroDistribuicao {
    data::MemTable& t;
    bool antes;
    bool& completa;
    ~FiltroDistribuicao() {
      completa = false;
      try {
        t.setFiltered(antes);
      } catch (...) {
      }
    }
  } filtroDistribuicao{RxMDistribuicaoCusto, RxMDistribuicaoCusto.filtered(), distribuicaoCompleta_};
  // The flag is raised before the filter is lifted and lowered before the filter returns, so it is
  // set through both the lifting and all the work in between.
  distribuicaoCompleta_ = true;
  RxMDistribuicaoCusto.setFiltered(false);

  // Grid checks.
  RxMemoryData.setIndexFieldNames(QStringLiteral("ProdutoPara;AgruparMaterial"));
  for (RxMemoryData.first(); !RxMemoryData.eof(); RxMemoryData.next()) {
    // Rows marked for grouping need no codes of their own, because the group takes its CFOP and
    // tax codes from its unmarked rows.
    if (!marcado(campo("AgruparMaterial").asString())) {
      const std::pair<const char*, const char*> obrigatorios[] = {
          {"ProdutoPara", "Existe campo Para do produto que deve ser informado."},
          {"CfopPara", "Existe campo Para do CFOP que deve ser informado."},
          {"IcmsPara", "Existe campo Para do ICMS que deve ser informado."},
          {"IpiPara", "Existe campo Para do IPI que deve ser informado."},
          {"CofinsPara", "Existe campo Para do Pis/Cofins que deve ser informado."}};
      for (const auto& [nome, texto] : obrigatorios)
        if (campo(nome).asString().trimmed().isEmpty()) informa(QString::fromUtf8(texto));
      VerificaExcecaoCFOP();
    }
    // This applies to marked rows as well, since the shipment note is part of the grouping key.
    if (vRealizaApontamentoRetornoNotaRemessa == 1 && campo("SequencialNotaSaida").isNull())
      informa(QStringLiteral("Existe campo Nota Remessa que deve ser informado."));
  }

  // Distribution generated for the unattended import, then checked per direct-application material.
  GeraDistribuicaoOrdemCompra();
  GeraDistribuicaoMultiCTe();
  GeraDistribuicaoFrete();
  QMap<QString, double> itens;
  // One pass collects the materials with direct application and a second sums their rows. The
  // second pass takes every row of such a material, including any row without the flag.
  for (RxMemoryData.first(); !RxMemoryData.eof(); RxMemoryData.next())
    if (campo("AplicacaoDireta").asInteger() == 1) itens[campo("ProdutoPara").asString()] = 0;
  for (RxMemoryData.first(); !RxMemoryData.eof(); RxMemoryData.next()) {
    const QString material = campo("ProdutoPara").asString();
    if (itens.contains(material))
      itens[material] = (exato(itens[material]) + exato(campo("ProdutoValorLiquido").asFloat()) + exato(campo("ValorIcmsST").asFloat())).toDouble();
  }
  // The check reads a copy of every line.
  if (!RxMDistribuicaoCustoAux.isActive()) RxMDistribuicaoCustoAux.createDataSet();
  // The copy is rebuilt for each attempt, so lines of an earlier failed posting do not count.
  RxMDistribuicaoCustoAux.emptyTable();
  for (RxMDistribuicaoCusto.first(); !RxMDistribuicaoCusto.eof(); RxMDistribuicaoCusto.next()) {
    RxMDistribuicaoCustoAux.append();
    for (const char* n : {"id_item", "ProdutoPara", "CodigoAlmoxarifado", "CodigoContaContabil", "Valor"})
      RxMDistribuicaoCustoAux.fieldByName(QLatin1String(n)).setValue(RxMDistribuicaoCusto.fieldByName(QLatin1String(n)).value());
    if (!RxMDistribuicaoCusto.fieldByName(QStringLiteral("CodigoObjetoCusto")).asString().trimmed().isEmpty())
      RxMDistribuicaoCustoAux.fieldByName(QStringLiteral("CodigoObjetoCusto"))
          .setValue(RxMDistribuicaoCusto.fieldByName(QStringLiteral("CodigoObjetoCusto")).value());
    RxMDistribuicaoCustoAux.post();
  }
  for (auto it = itens.cbegin(); it != itens.cend(); ++it) {
    ora::Exact somaDistribuida;
    for (RxMDistribuicaoCustoAux.first(); !RxMDistribuicaoCustoAux.eof(); RxMDistribuicaoCustoAux.next())
      if (RxMDistribuicaoCustoAux.fieldByName(QStringLiteral("ProdutoPara")).asString().toLongLong() == it.key().toLongLong())
        somaDistribuida += exato(RxMDistribuicaoCustoAux.fieldByName(QStringLiteral("Valor")).asFloat());
    const double distribuido = somaDistribuida.toDouble();
    // Both sums are compared by their 15-digit text, so a real difference of one cent fails while
    // binary noise does not.
    if (curto(distribuido) != curto(it.value()))
      throw ui::Error(QStringLiteral(" - Valor da Distribuição Financeira ") + curto(distribuido) +
                      QStringLiteral(" não confere com os itens da nota. Item:") + it.key() + QStringLiteral(" = ") + curto(it.value()));
  }

  // Payables against the document total.
  if (!RxMTitulos.isEmpty()) {
    ora::Exact titulos;
    for (RxMTitulos.first(); !RxMTitulos.eof(); RxMTitulos.next()) titulos += exato(RxMTitulos.fieldByName(QStringLiteral("Valor")).asFloat());
    // Payables are optional, but once present they must add up to the document's total, with both
    // sides rounded to cents first.
    if (round2(titulos.toDouble()) != round2(ValorXml(ValorTotal, 0))) informa(QStringLiteral("Valor dos Títulos não confere com os itens da nota."));
  }

  // Partner of the invoice.
  const bool devolucao = q_CategoriaEntrada.fieldByName(QStringLiteral("DEVOLUCAO")).asInteger() == 1;
  QVariant fornecedor, cliente;
  if (!devolucao) {
    fornecedor = Comando(sql::Q_Fornecedor)("ID_ENTIDADE", IdEntidade).valor();
    if (!fornecedor.isValid()) throw ui::Error(QStringLiteral(" - Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor."));
    codFornec = codigo_fornecedor = fornecedor.toDouble();
  } else {
    cliente = Comando(sql::Q_Cliente)("ID_ENTIDADE", IdEntidade).valor();
    if (!cliente.isValid()) throw ui::Error(QStringLiteral(" - Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente."));
  }
  if (!framework::EntidadeAtiva(IdEntidade))
    throw ui::Error(QStringLiteral(" - Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades!"));

  // Header.
  const double nota = framework::ProximoSequencial(QStringLiteral("ZORDA_MAT.SQ_NOTA_ENTRADA"));
  const bool servico = vCategoriaServico != 0;
  // A CT-e stays at "C". For a document read through DocXML, any freight mode other than "0", a
  // missing one included, gives "F".
  QString tipoFrete = QStringLiteral("C");
  if (!cte && DocXML && DocXML->informacoes().text(QStringLiteral("transp/modFrete")) != QLatin1String("0")) tipoFrete = QStringLiteral("F");
  CabecalhoNota cabecalho;
  cabecalho.nota = nota;
  cabecalho.fornecedor = devolucao ? nulo() : fornecedor;
  cabecalho.cliente = devolucao ? cliente : nulo();
  cabecalho.empresa = CodigoEmpresa;
  cabecalho.numero = NumeroNota, cabecalho.serie = Serie, cabecalho.especie = Especie;
  cabecalho.emissao = edt_DataEmi->Date(), cabecalho.entrada = edt_Data->Date();
  cabecalho.despesas = DespesasAcessorias, cabecalho.total = ValorTotal, cabecalho.descontos = Descontos;
  cabecalho.valorIpi = ValorIPINota, cabecalho.frete = ValorFrete, cabecalho.pesoBruto = PesoBruto;
  cabecalho.pesoLiquido = PesoLiquido, cabecalho.especieVolumes = EspVol, cabecalho.substituicao = SubstituicaoICMS;
  // The total goes to one side only: a service category stores zero products and puts the value
  // under services, other categories the reverse. For a service, a CT-e uses its service value and
  // other documents the products total.
  cabecalho.totalProdutos = servico ? 0.0 : ValorXml(TotalProdutos, 0);
  cabecalho.valorServico = servico ? ValorXml(cte ? valorServico : TotalProdutos, 0) : 0.0;
  cabecalho.categoria = SeqCategoriaEntrada, cabecalho.tipoFrete = tipoFrete, cabecalho.uf = UF;
  cabecalho.placa = PlacaTransporte, cabecalho.ufPlaca = UFTransportadora, cabecalho.chave = ChaveAcessoNFe;
  cabecalho.municipioOrigem = cMunicipioOrigem, cabecalho.municipioDestino = cMunicipioDestino;
  // A transport mode below 1 means none was chosen and is stored as null.
  cabecalho.modalidadeTransporte = vIdModalidadeTransporte >= 1 ? QVariant(vIdModalidadeTransporte) : nulo();
  cabecalho.parametrosMateriais = &Q_ParametrosMateriais;
  if (contrato_despesa == 1) {
    cabecalho.contrato = edtContrato->text().trimmed().toLongLong();
    cabecalho.vencimentoParcela = edtDataVencimentoVazia ? QVariant() : QVariant(edtDataVencimento->Date());
  }
  // The header goes first, because the items, references and payables that follow all carry its
  // number.
  GravaCabecalhoNota(cabecalho);
  gravaReferencias(nota);

  // Supplier-material links.
  for (RxMemoryData.first(); !RxMemoryData.eof(); RxMemoryData.next()) {
    QString digitos;
    for (const QChar c : campo("ProdutoDe").asString())
      if (c.isDigit()) digitos += c;
    if (digitos.isEmpty()) continue;
    Comando busca(sql::q_buscaMaterialFornecedor);
    busca("CODIGO_FORNECEDOR", codFornec)("CODIGO_MATERIAL", campo("ProdutoPara").asFloat());
    busca.query().open();
    if (busca.query().isEmpty()) {
      Comando(sql::Q_InsereMatFornec)("CODIGO_FORNECEDOR", codFornec)("CODIGO_MATERIAL", campo("ProdutoPara").asFloat())(
          "DESCRICAO", campo("DescricaoProdutoPara").asString())("CODIGO_MATERIAL_FORNECEDOR", digitos)
          .executa();
      continue;
    }
    // The first link's number and code are read before the loop below moves the cursor, as the
    // update is aimed at that first link.
    const QVariant primeiro = busca.query().field(0).value();
    bool jaTem = false;
    bool difere = busca.query().field(1).asString() != campo("ProdutoDe").asString();
    for (; !busca.query().eof(); busca.query().next()) jaTem = jaTem || busca.query().field(1).asString() == digitos;
    busca.query().close();
    // Both tests are needed. With "AB-12" in the document and "12" stored, the raw texts differ,
    // but the digits are already there and nothing is updated.
    if (difere && !jaTem)
      Comando(sql::Q_AlteraMatFornec)("CODIGO_MATERIAL_FORNECEDOR", digitos)("SEQUENCIAL_MATERIAL_FORNECEDOR", primeiro).executa();
  }

  // The items come before the financial step, because they also determine the warehouse that the
  // cost distribution is written with.
  gravaItens(nota);
  gravaFinanceiro(nota);
  GravaDocumentosRelacionados(nota);

  // The document itself, whole, with the invoice: the text as the reader decoded it in its declared
  // encoding (an ISO-8859-1 document keeps its accents).
  const DocumentoFornecedor* lido = DocXML ? &*DocXML : DocXMLCTe ? &*DocXMLCTe : nullptr;
  Comando(sql::Q_GravaXML)("ARQUIVO_XML", lido ? lido->texto : QString::fromUtf8(XMLDocument1.Xml))("SEQUENCIAL_NOTA_ENTRADA", nota)
      .executa();
  Comando(sql::Q_AtualizaQtdeCaixa)("SEQUENCIAL", nota).executa();

  estado().importadaComInconsistencia = false;
  estado().notaImportadaXML = true;
  if (banco.inTransaction()) banco.commit();
  // Set after the commit, so that a failed commit does not make the document look imported.
  SequencialNotaEntrada = nota;
}

// Works in three walks: the grid rows are gathered into groups, conversions and mappings are
// learned from the rows, and each group is written as one item with its taxes worked out. It
// relies on the material order set by gravaNota.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaItens(double nota) {
  const bool cte = TipoDocumentoXML() == QLatin1String("CTe");
  const auto campo = [this](const char* n) -> data::Field& { return RxMemoryData.fieldByName(QString::fromLatin1(n)); };
  const int devolucao = q_CategoriaEntrada.fieldByName(QStringLiteral("DEVOLUCAO")).asInteger();
  const int complemento = q_CategoriaEntrada.fieldByName(QStringLiteral("NOTA_COMPLEMENTO")).asInteger();

  // Item groups: consecutive rows of one material and one shipment note.
  struct Grupo {
    QVariantMap v;  // first-row and last-set values
    // Sums stay exact while rows are added and become doubles only when the item is calculated.
    QMap<QString, ora::Exact> soma;
    double quantidade = 0, convertida = 0;
  };
  std::vector<Grupo> grupos;
  // Remembers the last warehouse seen over all groups, not just the current one.
  QVariant almoxarifadoGuardado;
  const char* somados[] = {"ProdutoValor", "BaseCalculoIcmsST", "ValorIcmsST", "BaseCalculoIPI", "ValorIPI", "BaseCalculoPIS",
                           "BaseCalculoCofins", "ValorPIS", "ValorCofins", "BaseCalculoIcms", "ValorIcms", "DescontoItem",
                           "DespesasAcessorias", "BASE_CALCULO_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO"};
  QString chaveAnterior;
  for (RxMemoryData.first(); !RxMemoryData.eof(); RxMemoryData.next()) {
    // Material 123 without a shipment note gives "123|". The separator keeps a pair such as 12 and
    // 3 apart from 1 and 23.
    const QString chave = campo("ProdutoPara").asString() + QLatin1Char('|') + campo("SequencialNotaSaida").asString();
    const bool agrupa = marcado(campo("AgruparMaterial").asString());
    if (grupos.empty() || chave != chaveAnterior) {
      chaveAnterior = chave;
      // Zero quantity is accepted for returns, complementary invoices and marked rows. The test
      // looks at the row that opens the group.
      if (devolucao == 0 && complemento == 0 && !agrupa && campo("QuantidadeConvertida").asFloat() == 0)
        throw ui::Error(QStringLiteral("Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a "
                                       "quantidade esteja preenchida! Por Favor Verifique os itens!"));
      Grupo g;
      for (const char* n : {"id_item", "ProdutoPara", "DescricaoProdutoPara", "FatorConversao", "QtdeCxPc", "AplicacaoDireta",
                            "SequencialNotaSaida", "id_parametro_imp_ent_ICMS", "id_parametro_imp_ent_IPI",
                            "id_parametro_imp_ent_PISCOFINS", "FORMATO_ICMS_ST_RETIDO", "ProdutoDescricao"})
        g.v[QString::fromLatin1(n)] = campo(n).value();
      // A CT-e keeps the tax rates of the group's first row, while other documents take those of
      // its last row further down.
      if (cte)
        for (const char* n : {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"})
          g.v[QString::fromLatin1(n)] = campo(n).value();
      grupos.push_back(g);
    }
    // The reference points into the vector and stays valid for this pass, because a new group is
    // pushed only above it.
    Grupo& g = grupos.back();
    for (const char* n : somados) g.soma[QString::fromLatin1(n)] += exato(campo(n).asFloat());
    // The withheld-ST rates and the ICMS reduction are the group's last row's.
    for (const char* n : {"ReducaoIcms", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
      g.v[QString::fromLatin1(n)] = campo(n).value();
    if (!cte)
      for (const char* n : {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"})
        g.v[QString::fromLatin1(n)] = campo(n).value();
    // Unmarked rows add their quantities, while a marked row replaces the group's quantities with
    // its own. Rows of 10 and 5 give 15, and a marked row of 12 after them leaves 12. The amounts
    // are added in both cases.
    if (!agrupa) {
      g.quantidade = (exato(g.quantidade) + exato(campo("ProdutoQtde").asFloat())).toDouble();
      g.convertida = (exato(g.convertida) + exato(campo("QuantidadeConvertida").asFloat())).toDouble();
      for (const char* n : {"CodigoAlmoxarifado", "UnidadeMedida", "UnidadeMaterial", "UnidadeEstoque", "ValorFrete", "CfopPara",
                            "IcmsPara", "CofinsPara", "IpiPara"})
        g.v[QString::fromLatin1(n)] = campo(n).value();
      almoxarifadoGuardado = campo("CodigoAlmoxarifado").value();
    } else {
      g.quantidade = campo("ProdutoQtde").asFloat();
      g.convertida = campo("QuantidadeConvertida").asFloat();
      // A marked row without a warehouse or a unit does not erase what an earlier row of the group
      // supplied.
      if (campo("CodigoAlmoxarifado").asFloat() > 0) {
        g.v[QStringLiteral("CodigoAlmoxarifado")] = campo("CodigoAlmoxarifado").value();
        almoxarifadoGuardado = campo("CodigoAlmoxarifado").value();
      }
      for (const char* n : {"UnidadeMedida", "UnidadeMaterial", "UnidadeEstoque"})
        if (!campo(n).asString().isEmpty()) g.v[QString::fromLatin1(n)] = campo(n).value();
    }
  }
  // Kept in the form because gravaFinanceiro passes it to the cost distribution after this method
  // has ended.
  almoxarifadoDistribuicao_ = almoxarifadoGuardado;

  // Unit conversions and DE-PARA mappings learned from every row.
  const QVariant categoria = SeqCategoriaEntrada;
  for (RxMemoryData.first(); !RxMemoryData.eof(); RxMemoryData.next()) {
    const QString unidade = campo("UnidadeMedida").asString().toUpper();
    // The conversion is learned from marked rows too, but the mappings are not, since those rows
    // may lack the CFOP and tax codes.
    AprendeConversao(campo("ProdutoPara").asFloat(), unidade, campo("FatorConversao").asFloat());
    if (marcado(campo("AgruparMaterial").asString())) continue;
    AprendeMapeamentos(categoria, RxMemoryData);
  }

  // Items.
  RxMemoryData.last();
  const QString descricaoUltima = campo("ProdutoDescricao").asString();
  const double totalNota = ValorXml(ValorTotal, 0);
  for (Grupo& g : grupos) {
    const auto v = [&g](const char* n) { return g.v.value(QString::fromLatin1(n)); };
    const auto s = [&g](const char* n) { return g.soma.value(QString::fromLatin1(n)).toDouble(); };
    const double material = v("ProdutoPara").toDouble();
    // An attended refusal has already been shown by the call, so the abort adds no second message.
    // An unattended one throws inside the call.
    if (!AlmoxarifadoPermitido(v("CodigoAlmoxarifado").toDouble(), material)) ui::Abort();
    validaUnidadeMedida(v("UnidadeMaterial").toString());

    const double valor = s("ProdutoValor"), desconto = s("DescontoItem"), despesas = s("DespesasAcessorias");
    const double frete = v("ValorFrete").toDouble();
    const double liquido = (exato(valor) - exato(desconto)).toDouble();
    // The fallback base for taxes whose base the document leaves at zero. Each part is rounded
    // before the sum: 200.00 goods less 10.00 discount plus 5.00 expenses and 15.00 freight gives
    // 210.00.
    const double baseArredondada = (exato(round2(valor)) - exato(round2(desconto)) + exato(round2(despesas)) + exato(round2(frete))).toDouble();
    const double quantidade = g.convertida;
    // The unit value: the summed value over the converted quantity (the document's value itself on a
    // group without quantity, for VALOR_UNITARIO), cut once to the column's six places.
    const double unitario = quantidade > 0 ? ValorUnitario(exato(valor), exato(quantidade)).toDouble() : 0.0;
    double valorPis = s("ValorPIS"), valorCofins = s("ValorCofins");
    const double aliqPis = v("AliquotaPis").toDouble(), aliqCofins = v("AliquotaCofins").toDouble();
    // A PIS or COFINS value the document states is kept at this point, and only a zero value with
    // a positive rate is calculated from the document's base.
    if (valorPis == 0 && aliqPis > 0) valorPis = porCento(aliqPis, s("BaseCalculoPIS"));
    if (valorCofins == 0 && aliqCofins > 0) valorCofins = porCento(aliqCofins, s("BaseCalculoCofins"));
    QVariant formatoRetido = v("FORMATO_ICMS_ST_RETIDO");
    // Without the automatic rules the format does not come from the row: it is 1 when the group
    // has an ST value and null otherwise.
    if (!vImpostoEntradaAutomatico) formatoRetido = s("ValorIcmsST") > 0 ? QVariant(1) : nulo();

    // IPI.
    const QString ipiPara = v("IpiPara").toString();
    // The code is padded to three places, so "50" is searched as "050". A code that is not
    // registered counts as taxed.
    const QVariant tipoIpi = Comando(sql::Q_SituacaoIpi)("CODIGO", ipiPara.rightJustified(3, QLatin1Char('0'))).valor();
    const bool ipiTributado = !tipoIpi.isValid() || tipoIpi.toInt() == 1;
    const double aliqIpiNfe = ipiTributado ? v("AliquotaIPI").toDouble() : 0;
    // An untaxed item has no base and a CT-e uses its whole total. Otherwise the document's base
    // is used, or the rounded one when that is zero.
    const double baseIpi = !ipiTributado ? 0 : cte ? totalNota : (s("BaseCalculoIPI") != 0 ? s("BaseCalculoIPI") : baseArredondada);
    double valorIpiNfe = s("ValorIPI");
    // A positive rate overrides the document's IPI value so that base, rate and value agree: 5 on
    // 200.00 gives 10.00.
    if (aliqIpiNfe > 0) valorIpiNfe = porCento(aliqIpiNfe, baseIpi);
    // ICMS.
    Comando icms(sql::Q_SituacaoIcms);
    icms("CODIGO", v("IcmsPara").toString().rightJustified(3, QLatin1Char('0')));
    icms.query().open();
    // An unregistered ICMS code counts as taxed, but an ST credit needs a registered code that
    // grants it.
    const bool icmsTributado = icms.query().isEmpty() || icms.query().field(0).asInteger() == 1;
    const int creditaSt = !icms.query().isEmpty() && icms.query().field(1).asInteger() == 1 ? 1 : 0;
    icms.query().close();
    double baseIcms = cte ? totalNota : (s("BaseCalculoIcms") != 0 ? s("BaseCalculoIcms") : baseArredondada);
    // Under the automatic rules the document's ICMS value is not carried over: a taxed item takes the
    // value the item's own ICMS computation gives for the rule's rate, as the item editor's
    // recomputation would for a value not released; otherwise it would be stored taxed with no ICMS
    // at all. A rule that reduces the base has the base recomputed from the item's goods, discount,
    // expenses and freight by that same computation, so the stored base, reduction and value agree;
    // without a reduction the document's base stands.
    double aliqIcms = icmsTributado ? v("AliquotaIcms").toDouble() : 0.0;
    double valorIcms = icmsTributado ? s("ValorIcms") : 0.0;
    if (vImpostoEntradaAutomatico && icmsTributado && valorIcms == 0 && aliqIcms > 0) {
      double reducaoIcms = v("ReducaoIcms").toDouble();
      double base = reducaoIcms > 0 ? 0.0 : baseIcms;
      double descontoRateado = 0, despesaRateada = 0;
      const double bruto = cte ? totalNota : valor;
      // The reduction, the base and the ICMS value are passed as variables and read back
      // afterwards. A CT-e enters with its total as the goods value and with no discount, expenses
      // or freight.
      framework::RateiaDescontoDespesaItem(aliqIcms, reducaoIcms, base, cte ? 0.0 : desconto, cte ? totalNota : liquido, bruto,
                                           cte ? 0.0 : despesas, cte ? 0.0 : frete, 0, 1, 0, descontoRateado, despesaRateada,
                                           valorIcms, 0, 1, 0, 0, 0, 0, 0, cte ? QVariant(0.0) : QVariant(desconto), 0, 0);
      baseIcms = base;
    }
    // PIS/COFINS.
    Comando pis(sql::Q_SituacaoPisCofins);
    pis("CODIGO", v("CofinsPara").toString());
    pis.query().open();
    // The credit is denied when the code is registered and either its first flag is not 1 or its
    // second is 1. An unregistered code keeps the credit.
    const bool semCredito =
        !pis.query().isEmpty() && (pis.query().field(0).asInteger() != 1 || pis.query().field(1).asInteger() == 1);
    pis.query().close();
    const double aPis = semCredito ? 0 : aliqPis, aCofins = semCredito ? 0 : aliqCofins;
    // A CT-e carries no PIS/COFINS of its own: a credited rate (the rule's or the freight parameter's)
    // applies to the document total, as its ICMS and IPI do, rather than to an empty base.
    const auto basePisCofins = [&](const char* coluna, double aliquota) {
      const double base = s(coluna);
      if (base != 0) return base;
      if (cte) return aliquota > 0 ? totalNota : 0.0;
      return baseArredondada;
    };
    const double basePis = basePisCofins("BaseCalculoPIS", aPis);
    const double baseCofins = basePisCofins("BaseCalculoCofins", aCofins);
    double vPisNfe = semCredito ? 0 : valorPis, vCofinsNfe = semCredito ? 0 : valorCofins;
    // As with IPI, a positive rate decides the value over the chosen base. With a zero rate the
    // document's value stands, unless the code gives no credit.
    if (aPis > 0) vPisNfe = porCento(aPis, basePis);
    if (aCofins > 0) vCofinsNfe = porCento(aCofins, baseCofins);

    // These are the item's values after the tax rules, so the parameter learned from a CT-e
    // repeats what was stored: an untaxed ICMS, for example, is learned with rate zero.
    QVariantMap item{{QStringLiteral("CODIGO_MATERIAL"), material},
                     {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), v("UnidadeMaterial")},
                     {QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), v("IcmsPara")},
                     {QStringLiteral("ALIQUOTA_ICMS_NFE"), icmsTributado ? v("AliquotaIcms").toDouble() : 0.0},
                     {QStringLiteral("SITUACAO_TRIBUTARIA_IPI"), ipiPara},
                     {QStringLiteral("ALIQUOTA_IPI_NFE"), aliqIpiNfe},
                     {QStringLiteral("SITUACAO_TRIBUTARIA_PIS"), v("CofinsPara")},
                     {QStringLiteral("ALIQUOTA_PIS"), aPis},
                     {QStringLiteral("ALIQUOTA_COFINS"), aCofins}};
    const bool automatico = vImpostoEntradaAutomatico;
    // A group without quantity is stored with both quantities at zero and its whole value as
    // VALOR_UNITARIO. The automatic mode decides whether the item is released (1 without it, 0
    // with it) and whether the rule identifiers are kept.
    Comando(sql::Q_InsereItemNota)("SEQUENCIAL_ITEM_ENTRADA", framework::ProximoSequencial(QStringLiteral("ZORDA_MAT.SQ_ITEM_ENTRADA")))(
        "SEQUENCIAL_NOTA_ENTRADA", nota)("CODIGO_MATERIAL", material)("CODIGO_ALMOXARIFADO", v("CodigoAlmoxarifado"))(
        "SEQUENCIAL_NOTA_SAIDA", vRealizaApontamentoRetornoNotaRemessa == 1 ? v("SequencialNotaSaida").toDouble() : 0.0)(
        "APLICACAO_DIRETA", v("AplicacaoDireta").toInt())("CODIGO_UNIDADE_MEDIDA", v("UnidadeMaterial"))(
        "UNIDADE_ENTRADA", v("UnidadeEstoque"))("VALOR_MERCADORIA", liquido)("QUANTIDADE", quantidade > 0 ? quantidade : 0.0)(
        "QUANTIDADE_CONVERSAO", quantidade > 0 ? g.quantidade : 0.0)("VALOR_UNITARIO", quantidade > 0 ? unitario : valor)(
        "VALOR_UNITARIO_ITEM", unitario)("VALOR_DESCONTO_ITEM", desconto)("DESPESAS_ACESSORIAS", despesas)("VALOR_FRETE", frete)(
        "QUANTIDADE_CAIXA", v("QtdeCxPc"))("CODIGO_NATUREZA_OPERACAO", v("CfopPara"))("CODIGO_SITUACAO_TRIBUTARIA", v("IcmsPara"))(
        "SITUACAO_TRIBUTARIA_IPI", ipiPara)("SITUACAO_TRIBUTARIA_PIS", v("CofinsPara"))("REDUCAO_ICMS", v("ReducaoIcms"))(
        "IPI", v("AliquotaIPI").toDouble())("ICMS", icmsTributado ? v("AliquotaIcms").toDouble() : 0.0)(
        "ALIQUOTA_IPI_NFE", aliqIpiNfe)("ALIQUOTA_ICMS_NFE", icmsTributado ? v("AliquotaIcms").toDouble() : 0.0)(
        "VALOR_IPI", s("ValorIPI"))("VALOR_IPI_NFE", valorIpiNfe)("VALOR_ICMS_NFE", valorIcms)(
        "VALOR_PIS_NFE", vPisNfe)("VALOR_COFINS_NFE", vCofinsNfe)("BASE_CALCULO_IPI", baseIpi)("BASE_CALCULO_ICMS", baseIcms)(
        "BASE_CALCULO_PIS", basePis)("BASE_CALCULO_COFINS", baseCofins)("ALIQUOTA_PIS", aPis)("ALIQUOTA_COFINS", aCofins)(
        "CREDITA_IPI", ipiTributado ? 1 : 0)("CREDITA_ICMS", icmsTributado ? 1 : 0)("CREDITA_ICMS_ST", creditaSt)(
        "CREDITA_PIS", semCredito ? 0 : 1)("BASE_CALCULO_ICMS_ST", s("BaseCalculoIcmsST"))("ALIQUOTA_ICMS_ST", v("AliquotaIcmsST"))(
        "VALOR_ICMS_ST", s("ValorIcmsST"))("FORMATO_ICMS_ST_RETIDO", formatoRetido)(
        "BASE_CALCULO_ICMS_ST_RETIDO", s("BASE_CALCULO_ICMS_ST_RETIDO"))("ALIQUOTA_ICMS_ST_RETIDO", v("ALIQUOTA_ICMS_ST_RETIDO"))(
        "ALIQUOTA_RED_ICMS_ST_RETIDO", v("ALIQUOTA_RED_ICMS_ST_RETIDO"))("VALOR_ICMS_ST_RETIDO", s("VALOR_ICMS_ST_RETIDO"))(
        "LIBERADO", automatico ? 0 : 1)("ID_PARAMETRO_IMP_ENT_ICMS", automatico ? v("id_parametro_imp_ent_ICMS") : nulo())(
        "ID_PARAMETRO_IMP_ENT_IPI", automatico ? v("id_parametro_imp_ent_IPI") : nulo())(
        "ID_PARAMETRO_IMP_ENT_PISCOFINS", automatico ? v("id_parametro_imp_ent_PISCOFINS") : nulo())
        .executa();
    if (cte) gravaParametrosCte(nota, descricaoUltima, item);
  }
}

// Stores the item's codes and rates under the category and description, unless a parameter for
// that pair exists. The flag is raised only after an insert, so a posting adds at most one
// parameter, from the first item that gets this far.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaParametrosCte(double, const QString& descricao, const QVariantMap& item) {
  if (estado().parametroCteGravado) return;
  if (Comando(sql::Q_parametros_cte)("SEQUENCIAL_CATEGORIA_ENTRADA", SeqCategoriaEntrada)("MATERIAL_DESCRICAO_DE", descricao)
          .valor()
          .toInt() > 0)
    return;
  Comando(sql::Q_InsereParametroCte)("ID", framework::ProximoSequencial(QStringLiteral("ZORDA_MAT.SQ_PARAMETRO_IMPORT_XML_CTE")))(
      "SEQUENCIAL_CATEGORIA_ENTRADA", SeqCategoriaEntrada)("MATERIAL_DESCRICAO_DE", descricao)(
      "CODIGO_MATERIAL", item.value(QStringLiteral("CODIGO_MATERIAL")))("UNIDADE_MEDIDA", item.value(QStringLiteral("CODIGO_UNIDADE_MEDIDA")))(
      "CST_ICMS", item.value(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")))("ALIQUOTA_ICMS", item.value(QStringLiteral("ALIQUOTA_ICMS_NFE")))(
      "CST_IPI", item.value(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")))("ALIQUOTA_IPI", item.value(QStringLiteral("ALIQUOTA_IPI_NFE")))(
      "CST_PIS_COFINS", item.value(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")))("ALIQUOTA_PIS", item.value(QStringLiteral("ALIQUOTA_PIS")))(
      "ALIQUOTA_COFINS", item.value(QStringLiteral("ALIQUOTA_COFINS")))
      .executa();
  estado().parametroCteGravado = true;
}

// Writes the cost distribution, the purchase-order deliveries and then the payables. The first two
// are done even for an invoice without payables, where the method returns early.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaFinanceiro(double nota) {
  GravaObjetosCusto(RxMDistribuicaoCusto, nota, almoxarifadoDistribuicao_);
  // Purchase-order deliveries: the listed orders, each bound as its own value.
  EntregaOrdensCompra(ordensListadas(), nota, edt_Data->Date());

  if (RxMTitulos.isEmpty()) return;
  const QVariant empresaLocal = EmpresaLocalTitulos(CodigoEmpresa);
  // By due date, advance rows included in the numbering.
  struct Linha {
    QDate vencimento;
    double fornecedor, valor, sequencialTitulo;
    int aprovado, adiantamento;
  };
  std::vector<Linha> linhas;
  for (RxMTitulos.first(); !RxMTitulos.eof(); RxMTitulos.next()) {
    const auto f = [this](const char* n) -> data::Field& { return RxMTitulos.fieldByName(QString::fromLatin1(n)); };
    linhas.push_back({f("DataVencimento").asDateTime().date(), f("Fornecedor").asFloat(), f("Valor").asFloat(),
                      f("SequencialTitulo").asFloat(), f("Aprovado").asInteger(), f("Adiantamento").asInteger()});
  }
  // The stable sort keeps rows with the same due date in grid order, so their numbers follow what
  // the user sees.
  std::stable_sort(linhas.begin(), linhas.end(), [](const Linha& a, const Linha& b) { return a.vencimento < b.vencimento; });
  int n = 0;
  for (const Linha& l : linhas) {
    // Advances use up a number although they keep their own title: for invoice 4512 with an
    // advance in second place, the new titles are 4512-1 and 4512-3.
    ++n;
    const QVariant entidade = Comando(sql::Q_EntidadeFornecedor)("CODIGO_FORNECEDOR", l.fornecedor).valor();
    // The payee of each title is checked by itself, since it may differ from the invoice's
    // supplier once the user has confirmed that.
    if (!framework::EntidadeAtiva(entidade.toDouble()))
      throw ui::Error(QStringLiteral(" - Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    double titulo = 0;
    if (l.adiantamento == 1) {
      titulo = l.sequencialTitulo;
      // An advance is an existing title that is only linked to the invoice. The paid amount is
      // read after the link, and an excess throws, so the rollback undoes the link as well.
      Comando(sql::Q_VinculaAdiantamento)("SEQUENCIAL_NOTA_ENTRADA", nota)("SEQUENCIAL_TITULO_PAGAR", titulo).executa();
      const double pago = Comando(sql::Q_ValorPagoNota)("SEQUENCIAL_NOTA_ENTRADA", nota).valor().toDouble();
      if (pago == 0 && nValotTotalNF == 0)
        throw ui::Error(QStringLiteral("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!"));
      if (pago > nValotTotalNF)
        throw ui::Error(QStringLiteral("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!"));
    } else {
      titulo = framework::ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_TITULO_PAGAR"));
      InsereTituloPagar({titulo, l.fornecedor, round2(l.valor), CodigoEmpresa, nota, edt_Data->Date(), l.vencimento,
                         NumeroNota + QLatin1Char('-') + QString::number(n), empresaLocal});
    }
    Comando(sql::Q_GeraCustoTitulo)("SEQUENCIAL_NOTA_ENTRADA", nota)("SEQUENCIAL_TITULO_PAGAR", titulo).executa();
    if (l.aprovado == 1) {
      // Approval runs with this mode enabled. It is switched off on both ways out, so a failed
      // approval does not leave it on for the statements that follow.
      Comando(QStringLiteral("BEGIN ZORDA.PKG_RPL.ENABLE_REPLICATION_MODE; END;")).executa();
      try {
        Comando(sql::Q_AprovaTitulo)("SEQUENCIAL_TITULO_PAGAR", titulo).executa();
      } catch (...) {
        Comando(QStringLiteral("BEGIN ZORDA.PKG_RPL.DISABLE_REPLICATION_MODE; END;")).executa();
        throw;
      }
      Comando(QStringLiteral("BEGIN ZORDA.PKG_RPL.DISABLE_REPLICATION_MODE; END;")).executa();
    }
  }
}

namespace {

// The form as the unit's global instance, with the document's company, state, key and XML.
void carrega(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* form, const DocumentoParaImportar& d) {
  // The global pointer follows the form in use, and is set again each time a form is loaded with
  // another document.
  F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = form;
  form->CodigoEmpresa = d.CodigoEmpresa;
  form->UfEmpresa = d.UfEmpresa;
  form->nChaveAcesso = d.Chave;
  // The document's key stands in as the source name when no origin is given.
  form->XMLDocument1 = {d.Xml, d.Origem.isEmpty() ? d.Chave : d.Origem};
}

// The caller owns the returned form and must release it with Free.
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* criaCarregado(ui::TComponent* owner, const DocumentoParaImportar& d) {
  auto* form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(owner);
  carrega(form, d);
  return form;
}

}  // namespace

// The attended import: reads the document, shows the form and lets the user post from it. The form
// is freed on both ways out, and an exception passes on to the caller.
void ImportaDocumentoXml(ui::TComponent* owner, const DocumentoParaImportar& documento, const QString& especie) {
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* form = criaCarregado(owner, documento);
  try {
    form->ExecutaWS(especie);
    // This needs the issuer's tax number, which is available once the document has been read. MIN
    // returns one row even without a match, and its null becomes supplier 0.
    const QVariant fornecedor =
        Comando(QStringLiteral("SELECT MIN(CODIGO_FORNECEDOR) FROM ZORDA_MAT.FORNECEDOR WHERE CGC = :CGC"))("CGC", form->CNPJEmitente).valor();
    form->codigo_fornecedor = fornecedor.isNull() ? 0 : fornecedor.toDouble();
    form->nEspecie = especie;
    form->ShowModal();
  } catch (...) {
    form->Free();
    throw;
  }
  form->Free();
}

double ImportaMultiCTe(ui::TComponent* owner, const DocumentoParaImportar& documento, double categoria, const ContaMultiCte& conta) {
  return ImportaDocumentoNaoAssistido(owner, documento, QStringLiteral("CTE"), categoria, conta);
}

double ImportaDocumentoNaoAssistido(ui::TComponent* owner, const DocumentoParaImportar& documento, const QString& especie,
                                    double categoria, const ContaMultiCte& conta, TemposImportacao* tempos) {
  // The run lives for this one document, and its destructor frees the form on return. A caller
  // with many documents can keep a run and reuse its form.
  ImportacaoNaoAssistida corrida(owner);
  return corrida.importa(documento, especie, categoria, conta, tempos);
}

ImportacaoNaoAssistida::ImportacaoNaoAssistida(ui::TComponent* owner) : owner_(owner) {}

ImportacaoNaoAssistida::~ImportacaoNaoAssistida() {
  // There is a form to free only if an import created one and the last one did not fail.
  if (form_) static_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo*>(form_.data())->Free();
}

// Imports one document without a user, taking the form through the steps a person would: read,
// dates, category, posting. Returns the invoice number. The form is kept for the next document
// after a success and dropped after a failure.
double ImportacaoNaoAssistida::importa(const DocumentoParaImportar& documento, const QString& especie, double categoria,
                                       const ContaMultiCte& conta, TemposImportacao* tempos) {
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* form = nullptr;
  if (form_) {
    form = static_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo*>(form_.data());
    // The reused form is cleared of the previous document before the new one is loaded into it.
    form->reiniciaDocumento();
    carrega(form, documento);
  } else {
    form_ = form = criaCarregado(owner_, documento);
    // The run's form is never shown: its grids would only reset and measure their rows again on every
    // post into the document's tables. They let go of their lists for the run; no step reads a row
    // through a grid.
    for (ui::TCustomDBGrid* grade : form->findChildren<ui::TCustomDBGrid*>())
      grade->setDataSource(nullptr);
  }
  QElapsedTimer relogio;
  relogio.start();
  double nota = 0;
  // Adds the time since the last mark to the given phase and restarts the clock. Phases
  // accumulate, so one TemposImportacao can total several documents.
  const auto marca = [&](qint64 TemposImportacao::*fase) {
    if (tempos) tempos->*fase += relogio.nsecsElapsed();
    relogio.restart();
  };
  try {
    form->nEspecie = especie;
    // Set before the document is read, and for every kind of document imported this way, so that
    // the form's methods throw where they would otherwise show a box.
    form->ImportacaoMultiCTe = true;
    form->ExecutaWS(especie);
    form->HabilitaDesabilitaImpostoEntradaAutomatico();
    form->CarregaDadosNotaFiscal();
    marca(&TemposImportacao::Carga);
    // The caller's issue date comes first, then the one read from the document. The entry date
    // falls back to this issue date when none was given.
    const QDate emissao = documento.DataEmissao.isValid() ? documento.DataEmissao
                                                          : QDate::fromString(form->DataEmissao, QStringLiteral("dd/MM/yyyy"));
    form->edt_DataEmi->setDate(emissao);
    form->edt_DataEmiVazia = !emissao.isValid();
    form->edt_Data->setDate(documento.DataEntrada.isValid() ? documento.DataEntrada : emissao);
    // The change and exit handlers are called directly, because there is no user leaving the
    // fields to trigger them.
    if (form->edt_Data->OnChange) form->edt_Data->OnChange(form->edt_Data);
    form->edt_CategoriaEntrada->setValue(categoria);
    form->edt_CategoriaEntradaExit();
    marca(&TemposImportacao::Resolucao);
    // The account must be in place before the posting, which builds the distribution line from it.
    form->MultiCte_CONTA = conta.Conta;
    form->MultiCte_OBJETO_CUSTO = conta.ObjetoCusto;
    form->MultiCte_DESCR_CONTA_CONTABIL_MC = conta.DescricaoConta;
    form->MultiCte_DESCR_OBJETO_CUSTO_MC = conta.DescricaoObjetoCusto;
    form->B_GravaClick(form->B_Grava);
    nota = form->SequencialNotaEntrada;
    if (tempos) {
      // The closing runs inside the click, so its time is taken out: 900 elapsed with 600 for the
      // close counts as 300 of posting and 600 of closing.
      tempos->Gravacao += relogio.nsecsElapsed() - form->TempoFechamento;
      tempos->Fechamento += form->TempoFechamento;
    }
  } catch (...) {
    // A document that failed leaves its form as the failure found it: the next one gets a new form.
    form_ = nullptr;
    form->Free();
    throw;
  }
  return nota;
}

}  // namespace zorda::purchasing::xmlimport
