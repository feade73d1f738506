// The carriers' message after a send or an e-mail resend on the load tab: one message per load listing
// its invoices (at most 10 to a message), from the carrier's template, queued in ZORDA.NOTIFICACAO for
// the outside mail sender; and the load list's export to a spreadsheet.
#include "edoc/U_eDoc.h"

#include "framework/U_ZORDA.h"
#include "framework/globallib/ExportacaoGrid.h"

namespace zorda::edoc {

using zorda::framework::InsereClausulaIn;
using zorda::framework::LimpaClausulaIn;

namespace {

// Every invoice of the loads holding a note under key 15, when the load's carrier asks for the message.
const char* const kSqlTransportadora =
    "SELECT R.SEQUENCIAL_ROMANEIO, T.SEQUENCIAL_TRANSPORTADORA, T.ID_AUTO_TEXTO, NS.SEQUENCIAL_PEDIDO, NS.NOTA_SAIDA,"
    "       NS.DATA_EMISSAO, N.CHAVE_ACESSO, NS.PESO_BRUTO, NS.VALOR_TOTAL, R.PLACA_VEICULO, T.RAZAO_SOCIAL"
    "  FROM ZORDA_VEN.ROMANEIO R JOIN ZORDA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA"
    "  JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
    "  LEFT JOIN ZORDA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"
    " WHERE T.ENVIAR_EMAIL_TRANSPORTADORA = 1"
    "   AND R.SEQUENCIAL_ROMANEIO IN (SELECT X.SEQUENCIAL_ROMANEIO FROM ZORDA_MAT.NOTA_SAIDA X"
    "                                  WHERE X.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 15))"
    " ORDER BY R.SEQUENCIAL_ROMANEIO DESC, NS.NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA";

const char* const kSqlAutoTexto =
    "SELECT ID_AUTO_TEXTO, ASSUNTO, MENSAGEM, ID_PROCESSO_NOTIFICACAO FROM ZORDA.AUTO_TEXTO WHERE ID_AUTO_TEXTO = :ID_AUTO_TEXTO";

const char* const kSqlDadosEmailTransp =
    "SELECT EE.EMAIL AS DESTINO, E.MAIL_FATURAMENTO_SAIDA AS REMETENTE, E.RAZAO_SOCIAL"
    "  FROM ZORDA_VEN.TRANSPORTADORA T, ZORDA_VEN.ENTIDADE_EMAIL EE, ZORDA_FIS.EMPRESA E"
    " WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA AND EE.ID_ENTIDADE = T.ID_ENTIDADE"
    "   AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA AND EE.EMAIL IS NOT NULL"
    " ORDER BY EE.ID_ENTIDADE_EMAIL";

const char* const kSqlInserirNotificacao =
    "BEGIN"
    "  INSERT INTO ZORDA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO, REMETENTE,"
    "                                 DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)"
    "  VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, TRUNC(SYSDATE), TRIM(USER), 'E', :REMETENTE, :DESTINATARIO, :ASSUNTO,"
    "          :MENSAGEM, 0, 'ZORDA_NFE.NOTA_FISCAL', :CHAVE, :CODIGO_EMPRESA);"
    "  COMMIT;"
    "END;";

QString numero(const zorda::data::Field& f) {
  // Plain decimal text, as the log and the lists show numbers.
  return f.isNull() ? QString() : QString::number(f.asFloat(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace

void TF_eDoc::EnviarEmailTransportadora(zorda::data::Query& selecao) {
  LimpaClausulaIn(15);
  double ultimaNota = 0, empresa = 0;
  for (selecao.first(); !selecao.eof(); selecao.next()) {
    if (selecao.fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("A"))
      InsereClausulaIn(15, selecao.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
    ultimaNota = selecao.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat();
    empresa = selecao.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
  }
  auto notas = zorda::framework::novaQuery(QString::fromUtf8(kSqlTransportadora));
  notas->open();
  if (notas->isEmpty())
    return;
  exibirLog(QStringLiteral("Enviando e-mail para Transportadora ..."), clBlack);

  auto texto = zorda::framework::novaQuery(QString::fromUtf8(kSqlAutoTexto));
  auto enderecos = zorda::framework::novaQuery(QString::fromUtf8(kSqlDadosEmailTransp));
  QVariant romaneioAtual;
  QString lista, assunto, corpo, transportadora, romaneio;
  int contagem = 0;
  bool modelo = false;
  QVariant processo;
  for (notas->first(); !notas->eof();) {
    const QVariant romaneioLinha = notas->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asVariant();
    if (!romaneioAtual.isValid()) {
      texto->close();
      texto->paramByName(QStringLiteral("ID_AUTO_TEXTO")).setAsFloat(notas->fieldByName(QStringLiteral("ID_AUTO_TEXTO")).asFloat());
      texto->open();
      enderecos->close();
      enderecos->paramByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))
          .setAsFloat(notas->fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).asFloat());
      enderecos->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
      enderecos->open();
      modelo = !texto->isEmpty();
      processo = texto->fieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).asVariant();
      transportadora = notas->fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString();
      romaneio = numero(notas->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")));
      const auto substitui = [&](QString t) {
        t.replace(QStringLiteral("<placa_veiculo>"), notas->fieldByName(QStringLiteral("PLACA_VEICULO")).asString(), Qt::CaseInsensitive);
        t.replace(QStringLiteral("<sequencial_romaneio>"), romaneio, Qt::CaseInsensitive);
        t.replace(QStringLiteral("<razao_social_empresa>"), enderecos->fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString(),
                  Qt::CaseInsensitive);
        t.replace(QStringLiteral("<razao_social_transportadora>"), transportadora, Qt::CaseInsensitive);
        return t;
      };
      assunto = substitui(texto->fieldByName(QStringLiteral("ASSUNTO")).asString());
      corpo = substitui(texto->fieldByName(QStringLiteral("MENSAGEM")).asString());
    }
    const QDateTime emissao = notas->fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime();
    lista += QStringLiteral("     Pedido: ") + numero(notas->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))) +
             QStringLiteral("\r\n     Nota: ") + numero(notas->fieldByName(QStringLiteral("NOTA_SAIDA"))) +
             QStringLiteral("\r\n     Data: ") + (emissao.isValid() ? emissao.toString(QStringLiteral("dd/MM/yyyy")) : QString()) +
             QStringLiteral("\r\n     Chave de Acesso: ") + notas->fieldByName(QStringLiteral("CHAVE_ACESSO")).asString() +
             QStringLiteral("\r\n     Peso Bruto: ") + numero(notas->fieldByName(QStringLiteral("PESO_BRUTO"))) +
             QStringLiteral(" Kg \r\n     Valor Total: R$ ") + numero(notas->fieldByName(QStringLiteral("VALOR_TOTAL"))) +
             QStringLiteral("\r\n\r\n");
    romaneioAtual = romaneioLinha;
    ++contagem;
    notas->next();
    const bool mesmaCarga = !notas->eof() && notas->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asVariant() == romaneioAtual;
    if (mesmaCarga && contagem < 10)
      continue;
    if (mesmaCarga)
      lista += QStringLiteral("CONTINUE...");
    contagem = 0;
    const QString mensagem = QString(corpo).replace(QStringLiteral("<lista_dados_notas>"), lista, Qt::CaseInsensitive);
    if (!modelo) {
      exibirLog(QStringLiteral("Texto de E-mail da Transportadora (") + transportadora + QStringLiteral(") não configurado!"), clBlack);
    } else if (enderecos->isEmpty()) {
      exibirLog(QStringLiteral("Nenhum e-mail da Transportadora (") + transportadora + QStringLiteral(") configurado!"), clBlack);
    } else {
      bool enviado = false;
      for (enderecos->first(); !enderecos->eof(); enderecos->next()) {
        // A failing sequence is no address's fault: it leaves the routine.
        const double idNotificacao = zorda::framework::ProximoSequencial(QStringLiteral("ZORDA.SQ_NOTIFICACAO"));
        try {
          auto insere = zorda::framework::novaQuery(QString::fromUtf8(kSqlInserirNotificacao));
          insere->paramByName(QStringLiteral("ID_NOTIFICACAO")).setAsFloat(idNotificacao);
          if (processo.isNull())
            insere->paramByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).clear();
          else
            insere->paramByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).setAsFloat(processo.toDouble());
          insere->paramByName(QStringLiteral("REMETENTE")).setAsString(enderecos->fieldByName(QStringLiteral("REMETENTE")).asString());
          insere->paramByName(QStringLiteral("DESTINATARIO")).setAsString(enderecos->fieldByName(QStringLiteral("DESTINO")).asString());
          insere->paramByName(QStringLiteral("ASSUNTO")).setAsString(assunto);
          insere->paramByName(QStringLiteral("MENSAGEM")).setAsString(mensagem);
          insere->paramByName(QStringLiteral("CHAVE")).setAsString(QString::number(qint64(ultimaNota)));
          insere->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
          insere->execSql();
          enviado = true;
        } catch (const std::exception&) {
          exibirLog(QStringLiteral("Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário"), clBlack);
        }
      }
      if (enviado)
        exibirLog(QStringLiteral("E-mail do Romaneio (") + romaneio + QStringLiteral(") enviado para Transportadora (") + transportadora +
                      QStringLiteral(")."),
                  clBlack);
    }
    romaneioAtual = QVariant();
    lista.clear();
  }
  exibirLog(QStringLiteral("Envio de email para Transportadora finalizado."), clBlack);
}

void TF_eDoc::btnExportaRomaneioExcelClick(TComponent* /*Sender*/) {
  if (!Q_Romaneio.isActive() || Q_Romaneio.isEmpty())
    return;
  zorda::framework::ExportaGrid(*GridRomaneio);
}

}  // namespace zorda::edoc
