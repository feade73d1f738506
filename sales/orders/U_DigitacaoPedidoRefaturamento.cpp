#include "sales/orders/U_DigitacaoPedidoRefaturamento.h"

#include "framework/U_ZORDA.h"
#include "platform/ui/component.h"
#include "platform/ui/messages.h"

namespace zorda::sales::orders {

using namespace zorda::framework;
using zorda::data::DataSetState;
using zorda::ui::Error;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

const char* kRomaneioBoletim =
    "SELECT /*PRG# 8339*/ NVL(R.SEQUENCIAL_ROMANEIO, 0) SEQUENCIAL_ROMANEIO FROM ZORDA_VEN.BOLETIM_PEDIDO_REFATURADO R"
    " JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO"
    " WHERE R.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV AND NVL(P.SITUACAO, ' ') <> 'F'"
    " AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND NS.SITUACAO = 'C')"
    " ORDER BY R.ID_BOLETIM_PEDIDO_REFATURADO";
const char* kPedido =
    "SELECT /*PRG# 8339*/ CODIGO_EMPRESA, SEQUENCIAL_REGIAO_VENDA, DATA_EMISSAO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";
const char* kInsereRomaneio =
    "INSERT /*PRG# 8339*/ INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA, SEQUENCIAL_REGIAO_VENDA, USUARIO_VISTO,"
    " PLACA_VEICULO, NUMERO_LACRE, SEQUENCIAL_TRANSPORTADORA, LIBERADO, UF_PLACA, PLACA_CARRETA, PLACA_CARRETA2, CODIGO_VEICULO, EXPEDIDO)"
    " VALUES (:SEQUENCIAL_ROMANEIO, :CODIGO_EMPRESA, SYSDATE, :DATA_SAIDA, :SEQUENCIAL_REGIAO_VENDA, :USUARIO_VISTO, :PLACA_VEICULO,"
    " :NUMERO_LACRE, :SEQUENCIAL_TRANSPORTADORA, 1, :UF_PLACA, :PLACA_CARRETA, :PLACA_CARRETA2, :CODIGO_VEICULO, 1)";
const char* kFechaNoRomaneio =
    "BEGIN\n"
    "  UPDATE /*PRG# 8339*/ ZORDA_VEN.PEDIDO SET FECHADO = 1 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
    "  UPDATE /*PRG# 8339*/ ZORDA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 0, SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
    "END;";
const char* kRelaciona =
    "DECLARE\n"
    "  V_EXISTE NUMBER;\n"
    "BEGIN\n"
    "  SELECT COUNT(*) INTO V_EXISTE FROM ZORDA_VEN.BOLETIM_PEDIDO_REFATURADO\n"
    "   WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV AND SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "     AND SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
    "  IF V_EXISTE = 0 THEN\n"
    "    INSERT /*PRG# 8339*/ INTO ZORDA_VEN.BOLETIM_PEDIDO_REFATURADO (ID_BOLETIM_PEDIDO_REFATURADO, ID_BOLETIM_OCORRENCIA_DEV,\n"
    "      SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO)\n"
    "    VALUES (ZORDA_VEN.SQ_BOLETIM_PEDIDO_REFATURADO.NEXTVAL, :ID_BOLETIM_OCORRENCIA_DEV, :SEQUENCIAL_ROMANEIO, :SEQUENCIAL_PEDIDO);\n"
    "  END IF;\n"
    "  COMMIT;\n"
    "END;";
const char* kDesfazPendencia = "  UPDATE ZORDA_VEN.BOLETIM_OCORRENCIA_DEV SET PENDENTE_REFATURAMENTO = 0 WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV;\n";
const char* kDesfaz =
    "  DELETE /*PRG# 8321*/ FROM ZORDA_VEN.BOLETIM_PEDIDO_REFATURADO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
    "  UPDATE ZORDA_VEN.ITEM_PEDIDO SET EXPEDIDO = 0, QUANTIDADE_EXPEDIDO = 0, QUANTIDADE_PESO = 0 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
    "  DELETE FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
    "  DELETE FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
    "  COMMIT;\n";
const char* kPendencia =
    "SELECT /*PRG# 8339*/ PENDENTE_REFATURAMENTO, CASE WHEN REFATURAMENTO = 1 AND PENDENTE_REFATURAMENTO = 0 THEN 'SIM'"
    " WHEN REFATURAMENTO IN (0, 1) THEN 'NÃO' END DESC_RAFATURAMENTO FROM ZORDA_VEN.BOLETIM_OCORRENCIA_DEV"
    " WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV";

// The failure of one step with the text the callers show.
[[noreturn]] void falha(const char* prefixo, const std::exception& e) {
  if (zorda::ui::isSilentAbort(std::current_exception()))
    throw;
  throw Error(u(prefixo) + QLatin1Char('\r') + zorda::ui::exceptionText(e));
}

}  // namespace

QVariant FormataPlacaRefaturamento(const QVariant& placa) {
  if (placa.isNull() || !placa.isValid())
    return QVariant();
  const QString texto = placa.toString();
  const QString limpa = texto.trimmed();
  if (limpa.isEmpty())
    return QVariant();
  if (limpa.size() == 7)
    return limpa.left(3) + QLatin1Char(' ') + limpa.mid(3, 4);
  return texto;
}

double RetornaRomaneioBoletim(zorda::ui::TComponent*, double idBoletim) {
  auto q = novaQuery(QString::fromUtf8(kRomaneioBoletim));
  q->paramByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).setValue(idBoletim);
  q->open();
  return q->isEmpty() ? 0 : q->field(0).asFloat();
}

void RelacionaPedidoBoletim(zorda::ui::TComponent*, double romaneio, double pedido, double idBoletim) {
  try {
    auto q = novaQuery(QString::fromUtf8(kRelaciona));
    q->paramByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).setValue(idBoletim);
    q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(romaneio);
    q->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
    q->execSql();
  } catch (const std::exception& e) {
    falha("Problemas ao Relacionar o Pedido Refaturado ao Boletim de Ocorrência! ", e);
  }
}

void GeraRomaneioRefaturamento(TContextoRefaturamento& contexto, double pedido, double idBoletim) {
  double romaneio = RetornaRomaneioBoletim(nullptr, idBoletim);
  if (romaneio == 0) {
    try {
      auto p = novaQuery(QString::fromUtf8(kPedido));
      p->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
      p->open();
      const double novo = ProximoSequencial(QStringLiteral("Zorda_Ven.SQ_Romaneio"));
      const DadosVeiculoRefaturamento& v = contexto.Veiculo;
      auto q = novaQuery(QString::fromUtf8(kInsereRomaneio));
      const std::pair<const char*, QVariant> valores[] = {
          {"SEQUENCIAL_ROMANEIO", novo},
          {"CODIGO_EMPRESA", p->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()},
          {"DATA_SAIDA", p->fieldByName(QStringLiteral("DATA_EMISSAO")).value()},
          {"SEQUENCIAL_REGIAO_VENDA", p->fieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).value()},
          {"USUARIO_VISTO", RetornaUsuario()},
          {"PLACA_VEICULO", FormataPlacaRefaturamento(v.PLACA_VEICULO)},
          {"NUMERO_LACRE", v.NUMERO_LACRE},
          {"SEQUENCIAL_TRANSPORTADORA", v.SEQUENCIAL_TRANSPORTADORA},
          {"UF_PLACA", v.UF_PLACA},
          {"PLACA_CARRETA", FormataPlacaRefaturamento(v.PLACA_CARRETA)},
          {"PLACA_CARRETA2", FormataPlacaRefaturamento(v.PLACA_CARRETA2)},
          {"CODIGO_VEICULO", v.CODIGO_VEICULO}};
      for (const auto& [nome, valor] : valores)
        q->paramByName(QString::fromLatin1(nome)).setValue(valor);
      q->execSql();
      romaneio = novo;
    } catch (const std::exception& e) {
      falha("Problemas ao Gerar o Romaneio! ", e);
    }
  }
  if (romaneio > 0) {
    RelacionaPedidoBoletim(nullptr, romaneio, pedido, idBoletim);
    try {
      auto q = novaQuery(QString::fromUtf8(kFechaNoRomaneio));
      q->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
      q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(romaneio);
      q->execSql();
    } catch (const std::exception& e) {
      falha("Problemas ao Relacionar o Pedido com o Romaneio! ", e);
    }
  }
}

void DesfazPedidoRefaturamento(TContextoRefaturamento& contexto, double pedido) {
  const bool limpaPendencia = !contexto.ControleDesignado || !contexto.ControleDesignado->isVisible();
  QString bloco = QStringLiteral("BEGIN\n");
  if (limpaPendencia)
    bloco += QString::fromUtf8(kDesfazPendencia);
  bloco += QString::fromUtf8(kDesfaz) + QStringLiteral("END;");
  auto q = novaQuery(bloco);
  if (limpaPendencia)
    q->paramByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).setValue(contexto.ID_BOLETIM_OCORRENCIA_DEV);
  q->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
  q->execSql();
  AtualizaPendenciaBoletim(contexto);
}

void AtualizaPendenciaBoletim(TContextoRefaturamento& contexto) {
  zorda::data::DataSet* b = contexto.Boletim;
  if (!b || !b->isActive())
    return;
  auto q = novaQuery(QString::fromUtf8(kPendencia));
  q->paramByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).setValue(contexto.ID_BOLETIM_OCORRENCIA_DEV);
  q->open();
  if (b->state() != DataSetState::Edit && b->state() != DataSetState::Insert)
    return;
  for (const char* c : {"PENDENTE_REFATURAMENTO", "DESC_RAFATURAMENTO"})
    if (zorda::data::Field* f = b->findField(QString::fromLatin1(c)))
      f->setValue(q->isEmpty() ? QVariant() : q->fieldByName(QString::fromLatin1(c)).value());
}

}  // namespace zorda::sales::orders
