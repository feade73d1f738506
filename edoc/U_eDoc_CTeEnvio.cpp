// CT-e issue: the selection checks of "Envia" and "Resolve", the answer of the middleware taken over
// into ZORDA_FIS.CTE (each write a block that commits on its own), the consult by key, the discard
// and the resolution of CT-e left in processing.
#include "edoc/U_eDoc.h"
#include "edoc/U_eDoc_Bloco.h"
#include "edoc/U_eDoc_TX2CTe_sql.h"
#include "edoc/U_eDoc_TX2_consultas.h"

#include "framework/U_ZORDA.h"
#include "framework/rotinas/ChaveAcesso.h"
#include "platform/ui/messages.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>

namespace zorda::edoc {

void executarBloco(const QString& bloco, const QString& prefixo, const QVariantHash& binds) {
  try {
    auto q = zorda::framework::novaQuery(bloco);
    for (auto it = binds.cbegin(); it != binds.cend(); ++it) {
      if (it.value().isNull())
        q->paramByName(it.key()).clear();
      else if (it.value().typeId() == QMetaType::QString)
        q->paramByName(it.key()).setAsString(it.value().toString());
      else
        q->paramByName(it.key()).setAsFloat(it.value().toDouble());
    }
    q->execSql();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Error(prefixo + exceptionText(e));
  }
}

QVariant chaveArmazenadaNaForma(const QString& consulta, double id, int forma) {
  auto q = zorda::framework::novaQuery(consulta);
  q->paramByName(QStringLiteral("ID")).setAsFloat(id);
  q->open();
  const QString chave = zorda::rotinas::ChaveNaFormaEmissao(q->isEmpty() ? QString() : q->field(0).asString().trimmed(), forma);
  return chave.isEmpty() ? QVariant() : QVariant(chave);
}

namespace {
void blocoCTe(const QString& bloco, const QString& prefixo, const QVariantHash& binds) { executarBloco(bloco, prefixo, binds); }
QString codificada(const QString& chave) { return QString::fromLatin1(QUrl::toPercentEncoding(chave)); }
}  // namespace

// ---------------------------------------------------------------- selection checks

bool TF_eDoc::validaSelecaoEnvioCTe(const QString& operacao) {
  zorda::data::Query& s = Q_CTeSelecionado;
  bool valido = true;
  const auto aviso = [&valido](const QString& texto) {
    MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    valido = false;
  };
  if (!s.isActive() || s.isEmpty())
    aviso(QStringLiteral("Atenção! Selecione um CTe para prosseguir! "));
  bool fora = false;
  if (s.isActive())
    for (s.first(); !s.eof(); s.next()) {
      const QString situacao = s.fieldByName(QStringLiteral("SITUACAO")).asString();
      if (s.fieldByName(QStringLiteral("FECHADO")).asInteger() == 0 ||
          (operacao == QLatin1String("E") && situacao != QLatin1String("D")) ||
          (operacao == QLatin1String("R") && situacao != QLatin1String("P")))
        fora = true;
    }
  if (fora)
    aviso(operacao == QLatin1String("E")
              ? QStringLiteral("Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão resolver caso tenha "
                               "CTe em Processamento.")
              : QStringLiteral("Atenção! Somente é permitido resolver CTe em Processamento!\rUtilize o botão enviar caso tenha CTe "
                               "em Digitação."));
  if (operacao == QLatin1String("E") && Q_VerificaFat_NFe_CTe.isActive() && !Q_VerificaFat_NFe_CTe.isEmpty() && s.isActive()) {
    QStringList pendentes;
    for (s.first(); !s.eof(); s.next()) {
      auto q = zorda::framework::novaQuery(QStringLiteral(
          "SELECT N.NUMERO_DOCUMENTO, N.SITUACAO FROM ZORDA_FIS.CTE_VIAGEM_PEDIDO VP, ZORDA_MAT.NOTA_SAIDA NS,\n"
          "       ZORDA_NFE.NOTA_FISCAL N\n"
          " WHERE (VP.ID_CTE_VIAGEM_PEDIDO = :ID_CTE_VIAGEM_PEDIDO OR VP.ID_CTE = :ID_CTE)\n"
          "   AND NS.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA AND N.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
          " ORDER BY N.NUMERO_DOCUMENTO"));
      q->paramByName(QStringLiteral("ID_CTE_VIAGEM_PEDIDO")).setAsFloat(s.fieldByName(QStringLiteral("ID_CTE_VIAGEM_PEDIDO")).asFloat());
      q->paramByName(QStringLiteral("ID_CTE")).setAsFloat(s.fieldByName(QStringLiteral("ID_CTE")).asFloat());
      q->open();
      for (; !q->eof(); q->next())
        if (q->fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("A"))
          pendentes << QStringLiteral("CTe ") + s.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString() +
                           QStringLiteral(" - NFe ") + q->fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString();
    }
    if (!pendentes.isEmpty())
      aviso(QStringLiteral("Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\rVerifique: \r") +
            pendentes.join(u','));
  }
  if (operacao == QLatin1String("E") && formaEmissaoCTe().codigo == 5 && motivoContingencia().trimmed().isEmpty())
    aviso(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
  return valido;
}

// ---------------------------------------------------------------- the writes

namespace {
QVariant chaveNaForma(double id, int forma) {
  return chaveArmazenadaNaForma(QStringLiteral("SELECT CHAVE_ACESSO FROM ZORDA_FIS.CTE WHERE ID_CTE = :ID"), id, forma);
}
}  // namespace

void TF_eDoc::setarFormaEmissaoCTe(double id, const TFormaEmissao& forma) {
  const bool fsda = forma.codigo == 5;
  blocoCTe(QStringLiteral("BEGIN UPDATE ZORDA_FIS.CTE SET FORMA_EMISSAO = :FORMA,"
                          " CONTINGENCIA_DATA = DECODE(:FORMA, 5, SYSDATE, NULL), CONTINGENCIA_JUSTIFICATIVA = :JUSTIFICATIVA,"
                          " CHAVE_ACESSO = NVL(:CHAVE, CHAVE_ACESSO)"
                          " WHERE ID_CTE = :ID_CTE; COMMIT; END;"),
           QStringLiteral("Problemas ao setar a forma de Emissão do CTe! "),
           {{QStringLiteral("ID_CTE"), id},
            {QStringLiteral("FORMA"), int(forma.codigo)},
            {QStringLiteral("JUSTIFICATIVA"), fsda ? QVariant(motivoContingencia()) : QVariant()},
            {QStringLiteral("CHAVE"), chaveNaForma(id, int(forma.codigo))}});
}

void TF_eDoc::setarSituacaoCTeProcessamento(double id) {
  blocoCTe(QStringLiteral("BEGIN UPDATE ZORDA_FIS.CTE SET SITUACAO = 'P', USUARIO_TRANSMISSAO = TRIM(USER)"
                          " WHERE ID_CTE = :ID_CTE; COMMIT; END;"),
           QStringLiteral("Problemas ao setar a CTe em processamento\r"), {{QStringLiteral("ID_CTE"), id}});
}

void TF_eDoc::setarSituacaoCTeAutorizado(double id, const TRetornoManager& r) {
  // The authority holds the CT-e authorised whatever the answer lacks: it is stored authorised with
  // what the answer has, and the missing part is logged, so no "Resolve" meets it in processing again.
  const QString protocolo = r.protocolo.trimmed();
  const QString textoData = r.dataAutorizacao.trimmed();
  const QDateTime data = QDateTime::fromString(textoData, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  const QString inicio = QStringLiteral("CTe: ") + r.numero_documento + QStringLiteral(" : ");
  if (protocolo.isEmpty())
    exibirLog(inicio + QStringLiteral("Autorizada sem número de protocolo no retorno do Manager eDoc para a chave ") + r.chaveAcesso,
              clRed);
  if (!data.isValid())
    exibirLog(inicio + QStringLiteral("Data de autorização inválida no retorno do Manager eDoc (\"") + textoData +
                  QStringLiteral("\") para a chave ") + r.chaveAcesso,
              clRed);
  blocoCTe(QStringLiteral("BEGIN UPDATE ZORDA_FIS.CTE SET SITUACAO = 'A',"
                          " DATA_AUTORIZACAO = TO_DATE(:DATA, 'dd/MM/YYYY HH24:MI:ss'), NUMERO_PROTOCOLO = :PROTOCOLO"
                          " WHERE ID_CTE = :ID_CTE; COMMIT; END;"),
           QStringLiteral("Problemas ao setar a CTe para Autorizada\r"),
           {{QStringLiteral("ID_CTE"), id},
            {QStringLiteral("DATA"), data.isValid() ? QVariant(textoData) : QVariant()},
            {QStringLiteral("PROTOCOLO"), protocolo.isEmpty() ? QVariant() : QVariant(protocolo)}});
}

void TF_eDoc::setarSituacaoCTeDigitacao(double id) {
  blocoCTe(QStringLiteral("BEGIN UPDATE ZORDA_FIS.CTE SET SITUACAO = 'D', FORMA_EMISSAO = 1, CHAVE_ACESSO = NVL(:CHAVE, CHAVE_ACESSO)"
                          " WHERE ID_CTE = :ID_CTE; COMMIT; END;"),
           QStringLiteral("Problemas ao setar a CTe em digitação\r"),
           {{QStringLiteral("ID_CTE"), id}, {QStringLiteral("CHAVE"), chaveNaForma(id, 1)}});
}

void TF_eDoc::setarSituacaoCTeDenegado(double id) {
  blocoCTe(QStringLiteral("BEGIN\n"
                          "  zorda.pkg_rpl.enable_replication_mode;\n"
                          "  BEGIN\n"
                          "    UPDATE ZORDA_FIS.CTE SET SITUACAO = 'G' WHERE ID_CTE = :ID_CTE;\n"
                          "  EXCEPTION WHEN OTHERS THEN\n"
                          "    zorda.pkg_rpl.disable_replication_mode;\n"
                          "    RAISE;\n"
                          "  END;\n"
                          "  zorda.pkg_rpl.disable_replication_mode;\n"
                          "  COMMIT;\n"
                          "  zorda_fis.pkg_cte.cancelar_cte(:ID_CTE, SYSDATE, 'G');\n"
                          "  COMMIT;\n"
                          "END;"),
           QString(), {{QStringLiteral("ID_CTE"), id}});
}

// ---------------------------------------------------------------- answers

void TF_eDoc::gravarXMLCTe(const TRetornoManager& r) {
  QString xml = r.xmlDestinatario;
  if (xml.isEmpty()) {
    try {
      xml = requisitarGet(QStringLiteral("/ManagerAPIWeb/cte/xml?ChaveNota=") + r.chaveAcesso);
    } catch (const std::exception&) {
      xml.clear();
    }
  }
  if (xml.toUpper().contains(QLatin1String("EXCEPTION")))
    xml = QStringLiteral("  ");
  if (xml.isEmpty())
    return;
  blocoCTe(QStringLiteral("BEGIN UPDATE ZORDA_FIS.CTE SET ARQUIVO_CTE = :XML WHERE ID_CTE = :ID_CTE; COMMIT; END;"),
           QStringLiteral("Problemas ao setar o XML no CTe!\r"),
           {{QStringLiteral("ID_CTE"), r.id_documento}, {QStringLiteral("XML"), xml}});
}

void TF_eDoc::atualizarSituacaoCTe(const TRetornoManager& r, bool descartarRejeitada) {
  gravarXMLCTe(r);
  const QString& s = r.situacao;
  if (s == QLatin1String("A")) {
    setarSituacaoCTeAutorizado(r.id_documento, r);
  } else if (s == QLatin1String("G")) {
    setarSituacaoCTeDenegado(r.id_documento);
  } else if (s == QLatin1String("C")) {
    setarSituacaoCTeCancelado(r.id_documento, r.chaveAcesso, QStringLiteral("R"));
  } else if (s == QLatin1String("P")) {
    setarSituacaoCTeProcessamento(r.id_documento);
  } else if (s == QLatin1String("D") && descartarRejeitada) {
    descartarCTe(r.chaveAcesso);
    setarSituacaoCTeDigitacao(r.id_documento);
  }
}

void TF_eDoc::exibirRetornoCTe(const TRetornoManager& r) {
  const QString& s = r.situacao;
  const QString inicio = QStringLiteral("CTe: ") + r.numero_documento + QStringLiteral(" : Resultado: ");
  if (s == QLatin1String("C") || (s == QLatin1String("P") && r.descricaoFormaEmissao == QLatin1String("FS-DA"))) {
    exibirLog(inicio + r.descricaoRetorno, clGreen);
    return;
  }
  const QString linha = inicio + r.codigoRetorno.trimmed() + QStringLiteral("  ") + r.descricaoRetorno;
  if (s == QLatin1String("P") || s == QLatin1String("D") || s == QLatin1String("G"))
    exibirLog(linha, clRed);
  else if (s == QLatin1String("A"))
    exibirLog(linha, clGreen);
  else
    exibirLog(linha, clBlack);
}

TRetornoManager TF_eDoc::consultarCTe(const QString& chave, double id) {
  const QString retorno = requisitarGet(
      QStringLiteral("/ManagerAPIWeb/cte/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,emailtomador,"
                     "dtCancelamento,dtAutorizacao,numero,serie&Filtro=chave=") +
      chave);
  validaException(retorno);
  TRetornoManager r = interpretarRetorno(retorno);
  r.id_documento = id;
  return r;
}

TRetornoManager TF_eDoc::consultarDocumento(const QString& chave, double id) {
  if (abaMDFeAtiva())
    return consultarMDFe(chave, id);
  if (exibindoCTe())
    return consultarCTe(chave, id);
  TRetornoManager r = consultarNFe(chave);
  r.id_documento = id;
  return r;
}

void TF_eDoc::descartarCTe(const QString& chave) {
  QString retorno;
  try {
    retorno = requisitarPost(QStringLiteral("/ManagerAPIWeb/cte/descarta"), {QStringLiteral("chaveNota=") + codificada(chave)});
    validaException(retorno);
  } catch (const std::exception& e) {
    if (retorno.contains(QStringLiteral("não foi encontrad")) || exceptionText(e).contains(QStringLiteral("não foi encontrad")))
      return;  // the middleware does not know the CT-e
    throw Error(QStringLiteral("Problemas ao descartar CTe do Manager e-Doc!") + exceptionText(e));
  }
}

// ---------------------------------------------------------------- sending

void TF_eDoc::gerenciarEnvioCTe(zorda::data::Query& selecao) {
  if (!validaSelecaoEnvioCTe(QStringLiteral("E")))
    return;
  try {
    RichProgresso->Clear();
    enviarCTe(selecao);
    exibirLog(QString(), clBlack);
    averbarSeguroCTe(selecao, true);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    remarcarCTe(selecao);
    exibirLog(exceptionText(e), clRed);
  }
}

QString TF_eDoc::montarLoteCTe(QStringList& lista) {
  if (!Q_Parametros.isActive())
    abreParametros();
  const QString lote =
      QString::number(qint64(zorda::framework::ProximoSequencial(QStringLiteral("zorda_fis.sq_cte_numero_lote"))));
  lista << QStringLiteral("incluirenviCTe") << QStringLiteral("idLote=") + lote
        << QStringLiteral("versao=") + Q_Parametros.fieldByName(QStringLiteral("VERSAO_CTE_MODAL")).asString()
        << QStringLiteral("salvarenviCTe");
  return lote;
}

namespace {
// A state code is valid when empty or one of the country's (the list read two letters at a time).
bool ufValida(const QString& uf) {
  if (uf.isEmpty())
    return true;
  static const QString ufs = QStringLiteral("SPMGRJRSSCPRESDFMTMSGOTOBASEALPBPEMARNCEPIPAAMAPFNACRRRO");
  const QString u = uf.toUpper();
  if (u.size() != 2)
    return false;
  for (int i = 0; i + 1 < ufs.size(); i += 2)
    if (QStringView(ufs).mid(i, 2) == u)
      return true;
  return false;
}
}  // namespace

bool TF_eDoc::validaTagsCTe(const QString& identificacao, double id) {
  bool valido = true;
  const auto erro = [&](const QString& texto) {
    if (valido)
      exibirLog(QString(), clRed);
    valido = false;
    exibirLog(QStringLiteral("ERRO TAG CTe ") + identificacao + u'.' + texto, clRed);
  };
  auto veiculos = zorda::framework::novaQuery(sql::tagsCTeVeiculos());
  tx2::parametro(*veiculos, QStringLiteral("id_cte"), id);
  veiculos->open();
  if (veiculos->isEmpty())
    exibirLog(QStringLiteral("ERRO CTE: ") + identificacao + QStringLiteral(". É necessário informar um veículo."), clBlack);
  for (veiculos->first(); !veiculos->eof(); veiculos->next()) {
    const auto campo = [&](const char* nome) { return veiculos->fieldByName(QString::fromLatin1(nome)).asString().trimmed(); };
    const QString placa = campo("placa_334").isEmpty() ? campo("xTexto_90") : campo("placa_334");
    if (campo("capKG_336").size() > 6)
      erro(QStringLiteral("O campo Capacidade (KG) do Veículo ") + placa + QStringLiteral(" ultrapassou 6 caracteres."));
    if (!ufValida(campo("uf_342")))
      erro(QStringLiteral("O campo UF Placa do Veículo ") + placa + QStringLiteral(" está incorreto."));
    if (!ufValida(campo("UF_349")))
      erro(QStringLiteral("O campo UF do Proprietário do Veículo ") + placa + QStringLiteral(" está incorreto."));
  }

  auto tags = zorda::framework::novaQuery(sql::tagsCTe());
  tx2::parametro(*tags, QStringLiteral("id_cte"), id);
  tx2::parametro(*tags, QStringLiteral("hashCSRT"), QString());
  tags->open();
  if (tags->isEmpty())
    return valido;
  const auto nulo = [&](const char* nome) { return tags->fieldByName(QString::fromLatin1(nome)).asString().trimmed().isEmpty(); };
  const QString base = QStringLiteral("O campo Base de Cálculo ICMS deverá ser preenchido.");
  const QString aliquota = QStringLiteral("O campo Alíquota ICMS deverá ser preenchido.");
  const QString valor = QStringLiteral("O campo Valor Imposto ICMS deverá ser preenchido.");
  if (!nulo("cst_609")) {
    if (nulo("vBC_610"))
      erro(base);
    if (nulo("pICMS_611"))
      erro(aliquota);
    if (nulo("vICMS_612"))
      erro(valor);
  }
  if (!nulo("cst_613")) {
    if (nulo("pRedBC_614") || tags->fieldByName(QStringLiteral("pRedBC_614")).asString().trimmed() == QLatin1String("0.00"))
      erro(QStringLiteral("O campo Alíquota Redução ICMS deverá ser preenchido."));
    if (nulo("vBC_615"))
      erro(base);
    if (nulo("pICMS_616"))
      erro(aliquota);
    if (nulo("vICMS_617"))
      erro(valor);
  }
  if (!nulo("cst_619")) {
    if (nulo("vBCSTRet_620"))
      erro(base);
    if (nulo("vICMSSTRet_621"))
      erro(valor);
    if (nulo("pICMSSTRet_622"))
      erro(aliquota);
  }
  return valido;
}

bool TF_eDoc::prepararCTe(TCTe& cte, const QString& identificacao) {
  if (!validaTagsCTe(identificacao, cte.id_cte))
    return false;
  setarFormaEmissaoCTe(cte.id_cte, formaEmissaoCTe());
  setarSituacaoCTeProcessamento(cte.id_cte);
  gerarTX2CTe(cte);
  return true;
}

TRetornoManager TF_eDoc::enviarCTe(zorda::data::Query& selecao) {
  if (verificarNumeracaoAutomatica(QStringLiteral("CTE")) == QLatin1String("1"))
    throw Error(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento CT-e está com numeração\r      automática ativa no "
                               "ManagerEdoc."));
  if (!Q_Parametros.isActive())
    abreParametros();
  const QString envia = QStringLiteral("/ManagerAPIWeb/cte/envia");
  TRetornoManager ultimo;

  if (Q_Parametros.fieldByName(QStringLiteral("VERSAO_CTE_MODAL")).asString().trimmed() != QLatin1String("4.00")) {
    exibirLog(QStringLiteral("Montando lote de envio CTe..."), clBlack);
    QStringList texto;
    const QString lote = montarLoteCTe(texto);
    texto << QStringLiteral("Formato=tx2");
    std::vector<std::pair<int, QString>> ctes;
    for (selecao.first(); !selecao.eof(); selecao.next())
      ctes.emplace_back(int(selecao.fieldByName(QStringLiteral("ID_CTE")).asFloat()),
                        selecao.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString());
    int adicionados = 0;
    for (const auto& [id, numero] : ctes) {
      TCTe cte;
      cte.id_cte = id;
      if (!prepararCTe(cte, numero))
        continue;
      texto << cte.CTe;
      exibirLog(QStringLiteral("CTe ") + numero + QStringLiteral(" adicionado ao lote."), clBlack);
      ++adicionados;
    }
    // A batch without CT-e is not posted: the middleware would only refuse it.
    if (adicionados == 0)
      return ultimo;
    exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), clBlack);
    postarTX2(envia, texto);
    const QString retorno = requisitarGet(
        QStringLiteral("/ManagerAPIWeb/cte/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,emailtomador,"
                       "dtCancelamento,dtAutorizacao,nct,serie,nprotcanc,xmlcteautorizado&Visao=TspdCTe&Filtro=lote=") +
        lote);
    validaException(retorno);
    selecao.close();
    selecao.open();
    const TFormaEmissao forma = formaEmissaoCTe();
    for (const QString& linha : retorno.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
      if (linha.trimmed().isEmpty() || delimitador_.isEmpty())
        continue;
      const QString chave = linha.section(delimitador_, 1, 1);
      if (chave.isEmpty() || !selecao.locate(QStringLiteral("CHAVE_ACESSO"), chave))
        continue;
      const double id = selecao.fieldByName(QStringLiteral("ID_CTE")).asFloat();
      try {
        TRetornoManager r = tratarRetornoEnvio(id, chave, false, forma.descricao, linha);
        atualizarSituacaoCTe(r, false);
        exibirRetornoCTe(r);
        ultimo = r;
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception& e) {
        try {
          setarFormaEmissaoCTe(id, forma);
        } catch (const std::exception&) {
        }
        exibirLog(exceptionText(e), clRed);
      }
    }
    return ultimo;
  }

  // One request per CT-e, in the order of the grid that shows.
  TcxGridDBTableView* grid = PageControl1->ActivePage() == TabSheetViagem ? cxGridDBTViagem : cxGridDBTCTeAvulso;
  QStringList numeros;
  for (int row = 0; row < grid->rowCount(); ++row)
    numeros << grid->rowValue(row, QStringLiteral("NUMERO_DOCUMENTO")).toString();
  for (const QString& numero : numeros) {
    if (!selecao.locate(QStringLiteral("NUMERO_DOCUMENTO"), numero))
      continue;
    TCTe cte;
    cte.id_cte = int(selecao.fieldByName(QStringLiteral("ID_CTE")).asFloat());
    const QString chave = selecao.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString();
    // A CT-e whose tags are refused is not posted: "Formato=tx2" alone is no document.
    if (!prepararCTe(cte, chave))
      continue;
    QStringList texto{QStringLiteral("Formato=tx2")};
    texto << cte.CTe;
    exibirLog(QStringLiteral("CTe ") + numero + QStringLiteral(" enviado a SEFAZ."), clBlack);
    exibirLog(QStringLiteral("CTe ") + numero + QStringLiteral(" aguardando retorno da SEFAZ"), clBlack);
    postarTX2(envia, texto);
    const TRetornoManager r = consultarCTe(cte.chave_acesso, cte.id_cte);
    if (r.situacao != QLatin1String("A"))
      continue;  // left in processing for "Resolve"
    try {
      atualizarSituacaoCTe(r, false);
      exibirRetornoCTe(r);
      exibirLog(QString(), clBlack);
      ultimo = r;
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      exibirLog(exceptionText(e), clRed);
    }
  }
  return ultimo;
}

// ---------------------------------------------------------------- resolving

void TF_eDoc::gerenciarResolucaoCTe(zorda::data::Query& selecao) {
  try {
    RichProgresso->Clear();
    if (formaEmissaoCTe().codigo != 1) {
      MessageDlg(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"), TMsgDlgType::mtWarning,
                 TMsgDlgBtn::mbOK);
      return;
    }
    if (!validaSelecaoEnvioCTe(QStringLiteral("R")))
      return;
    std::vector<std::pair<double, QString>> ctes;
    for (selecao.first(); !selecao.eof(); selecao.next())
      ctes.emplace_back(selecao.fieldByName(QStringLiteral("ID_CTE")).asFloat(),
                        selecao.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString());
    for (const auto& [id, chave] : ctes) {
      TRetornoManager r;
      resolverCTe(id, chave, r);
      exibirLog(QString(), clBlack);
    }
    averbarSeguroCTe(selecao, true);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    remarcarCTe(selecao);
    exibirLog(exceptionText(e), clRed);
  }
}

void TF_eDoc::resolverCTe(double id, const QString& chave, TRetornoManager& r) {
  try {
    exibirLog(QStringLiteral("Consultando CTe ..."), clBlack);
    r = consultarCTe(chave, id);
    const QString s = r.situacao.toUpper();
    if (s != QLatin1String("P") && !s.isEmpty() && s != QLatin1String("REGISTRADA") && s != QLatin1String("ENVIADA") &&
        s != QLatin1String("REJEITADA")) {
      if (r.descricaoRetorno.isEmpty())
        r.descricaoRetorno = QStringLiteral("CTe Resolvido, faça as correções e transmita novamente");
    } else {
      exibirLog(QString::fromUtf8("Setando parâmetros ..."), clBlack);
      exibirLog(QStringLiteral("Resolvendo CTe..."), clBlack);
      QString retorno;
      try {
        retorno = requisitarPost(QStringLiteral("/ManagerAPIWeb/cte/resolve"), {QStringLiteral("chaveNota=") + codificada(chave)});
        const QString upper = retorno.toUpper();
        if (retorno.contains(QLatin1String("108")) && upper.contains(QLatin1String("PARALISADO"))) {
          exibirLog(QStringLiteral("SEFAZ: Serviço paralizado Momentaneamente"), clRed);
          throw Error(QStringLiteral("SEFAZ: Serviço paralizado Momentaneamente"));
        }
        if (retorno.contains(QLatin1String("109")) && upper.contains(QLatin1String("PARALISADO"))) {
          exibirLog(QStringLiteral("SEFAZ: Serviço paralizado sem Previsão"), clRed);
          throw Error(QStringLiteral("SEFAZ: Serviço paralizado sem Previsão"));
        }
        validaException(retorno);
      } catch (const std::exception& e) {
        if (!exceptionText(e).contains(QLatin1String("EspdManCTeHandleNotFoundException")))
          descartarCTe(chave);
        setarSituacaoCTeDigitacao(id);
        throw;
      }
      r = tratarRetornoEnvio(id, chave, true, formaEmissaoCTe().descricao, retorno);
    }
    exibirLog(QStringLiteral("Processando retorno..."), clBlack);
    atualizarSituacaoCTe(r, true);
    exibirRetornoCTe(r);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    exibirLog(exceptionText(e), clRed);
  }
}

}  // namespace zorda::edoc
