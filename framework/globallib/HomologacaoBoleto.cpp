#include "framework/globallib/HomologacaoBoleto.h"

#include "framework/globallib/BaseDados_p.h"
#include "platform/ui/messages.h"

#include <cmath>

namespace zorda::framework {

namespace {

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");

// The account a title's boleto is drawn on: the correspondent account, else the title's own, else the
// default account of the title's bank.
const char* const kContaDoTitulo =
    "NVL(TR.SEQ_CONTA_CORRESPONDENTE, NVL(TR.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE))";

void advertencia(const QString& texto) {
  ui::MessageBox(texto, kAdvertencia, ui::MB_OK | ui::MB_ICONWARNING);
}

// FormatFloat('00000', ...): the rounded value with at least five digits.
QString cincoDigitos(double valor) {
  const qint64 n = std::llround(valor);
  const QString digitos = QString::number(n < 0 ? -n : n).rightJustified(5, QLatin1Char('0'));
  return n < 0 ? QLatin1Char('-') + digitos : digitos;
}

}  // namespace

bool BoletoHomologado(const QString& Conta, bool Mostra, double SequencialContaCorrente, double IdEspecieCobranca) {
  auto q = detail::novaQuery(QStringLiteral(
      "select versao_patch, nvl(homologado,0) homologado, chave_boleto\n"
      "  from zorda_fin.homologacao_boleto\n"
      " where id_especie_cobranca = :id_especie_cobranca\n"
      "   and sequencial_conta_corrente = :sequencial_conta_corrente"));
  q->paramByName(QStringLiteral("id_especie_cobranca")).setAsFloat(IdEspecieCobranca);
  q->paramByName(QStringLiteral("sequencial_conta_corrente")).setAsFloat(SequencialContaCorrente);
  q->open();
  if (!q->isEmpty())
    return true;
  if (Mostra)
    advertencia(QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta ") + Conta +
                QStringLiteral(", espécie de cobrança ") + cincoDigitos(IdEspecieCobranca) + QLatin1Char(' ') +
                QStringLiteral(" e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!"));
  return false;
}

bool ValidaHomologacaoBoletoTitulo(double SequencialTituloReceber) {
  auto titulo = detail::novaQuery(
      QStringLiteral("SELECT TR.ID_ESPECIE_COBRANCA,\n"
                     "       CC.SEQUENCIAL_CONTA_CORRENTE,\n"
                     "       CC.NUMERO_CONTA || '-' || CC.DIGITO CONTA,\n"
                     "       %1 CONTA_TITULO\n"
                     "  FROM ZORDA_FIN.TITULO_RECEBER TR\n"
                     "  LEFT JOIN ZORDA_FIN.BANCO B ON B.CODIGO_BANCO = TR.CODIGO_BANCO\n"
                     "  LEFT JOIN ZORDA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = %1\n"
                     " WHERE TR.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER")
          .arg(QLatin1String(kContaDoTitulo)));
  titulo->paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setAsFloat(SequencialTituloReceber);
  titulo->open();
  if (titulo->isEmpty())
    return false;
  if (!BoletoHomologado(titulo->fieldByName(QStringLiteral("CONTA")).asString(), true,
                        titulo->fieldByName(QStringLiteral("CONTA_TITULO")).asFloat(),
                        titulo->fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).asFloat()))
    return false;

  // A normal emission must be authorised before its boleto goes out; a contingency one need not.
  auto nfe = detail::novaQuery(QStringLiteral(
      "SELECT NF.ID_NOTA_FISCAL\n"
      "  FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RTR\n"
      "  JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = RTR.SEQUENCIAL_NOTA_SAIDA\n"
      "  JOIN ZORDA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
      " WHERE RTR.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER\n"
      "   AND NVL(NF.SITUACAO, ' ') <> 'A'\n"
      "   AND NF.FORMA_EMISSAO = 1"));
  nfe->paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setAsFloat(SequencialTituloReceber);
  nfe->open();
  if (nfe->isEmpty())
    return true;
  advertencia(QStringLiteral("ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !"));
  return false;
}

bool ValidaHomologacaoBoletoNotas(double SequencialNotaSaida) {
  auto grupos = detail::novaQuery(
      QStringLiteral("SELECT MIN(TR.SEQUENCIAL_TITULO_RECEBER) SEQUENCIAL_TITULO_RECEBER\n"
                     "  FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RTR\n"
                     "  JOIN ZORDA_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER = RTR.SEQUENCIAL_TITULO_RECEBER\n"
                     "  LEFT JOIN ZORDA_FIN.BANCO B ON B.CODIGO_BANCO = TR.CODIGO_BANCO\n"
                     " WHERE RTR.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                     " GROUP BY TR.ID_ESPECIE_COBRANCA, %1\n"
                     " ORDER BY 1")
          .arg(QLatin1String(kContaDoTitulo)));
  grupos->paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setAsFloat(SequencialNotaSaida);
  grupos->open();
  bool valido = true;
  for (grupos->first(); !grupos->eof(); grupos->next())
    if (!ValidaHomologacaoBoletoTitulo(grupos->field(0).asFloat()))
      valido = false;
  return valido;
}

}  // namespace zorda::framework
