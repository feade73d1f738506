// The modality editor's bar-code reader: the workstation's serial reader opened when the editor is
// shown, the code read routed to the bar-code edit of the modality's bank, the reader labels of the
// pages and "&Leitor".
#include "finance/leitor/ComLed.h"
#include "finance/leitor/LeitorSerial.h"
#include "finance/leitor/U_ConfiguracaoLeitor.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/TextosGlobais.h"
#include "platform/ui/messages.h"

namespace zorda::finance::payables {

using namespace zorda::framework;
using zorda::finance::leitor::LeitorSerial;
using zorda::finance::leitor::QuadroLeitor;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

// The longest code a reader sends: a collection code's typeable line with its separators fits well
// within it; anything longer is noise and is dropped.
constexpr int kMaximoCodigo = 256;

QuadroLeitor quadroCodBar() { return QuadroLeitor(QByteArray(), QByteArrayLiteral("\r\n"), kMaximoCodigo); }

// The editor's port with its design settings: COM2, 9600 baud, 8 data bits, no parity, one stop bit,
// RTS/CTS handshake.
LeitorSerial* novoLeitor(TF_Titulo_Pagar_Detalhe_Modalidade* f) {
  auto* l = new LeitorSerial(quadroCodBar());
  l->configuracao.porta = QStringLiteral("COM2");
  l->configuracao.velocidade = 9600;
  l->configuracao.bitsDados = QSerialPort::Data8;
  l->configuracao.fluxo = QSerialPort::HardwareControl;
  l->lido = [f](const QString& s) { f->ComDataPacketLeitorPacket(s); };
  l->estadoMudou = [f](bool c) { f->ComLedChange(c); };
  return l;
}

}  // namespace

QLineEdit* TF_Titulo_Pagar_Detalhe_Modalidade::CampoLeitor(int banco, const QString& modalidade) const {
  const bool contas = modalidade == u"11";
  const char* nome = nullptr;
  switch (banco) {
    case 1: nome = "edtCodBarBB"; break;
    case 33: nome = contas ? "edtCodBarraSantanderCtaTriComCodigoBarra" : "edtCodBarSantander"; break;
    case 41: nome = contas ? "EdtCodBarraBanrisulCtaTriComCodigoBarra" : "edtBanrisulCodBarraTT"; break;
    case 237:
      if (leiaute_pagfor == u"CNAB 240")
        nome = contas ? "edtCodBarraBradescoCtaTriComCodigoBarra" : "edtCodBarBradesco";
      else
        nome = "ed_Codigo_Barra";
      break;
    case 341: nome = "edtCodBarItau"; break;
    case 356: nome = "edtCodBarReal"; break;
    case 399: nome = "edtCodBarHSBC"; break;
    case 409: nome = "edtCodBarUnb"; break;
    case 422: nome = "edtSafraCodBarraTT"; break;
    case 637: nome = contas ? "EdtCodBarraSofisaCtaTriComCodigoBarra" : "edtSofisaCodBarraTT"; break;
    case 745: nome = "edtCodBarCtb"; break;
    case 756: nome = contas ? "EdtCodBarraSicoobCtaTriComCodigoBarra" : "EdtCodBarraSicoob"; break;
    default: return nullptr;
  }
  return findChild<QLineEdit*>(QLatin1String(nome));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreConexaoLeitor() {
  try {
    if (!ComPortLeitor)
      ComPortLeitor = novoLeitor(this);
    // 1.
    ComPortLeitor->fecha();
    // 2.
    auto q = std::make_unique<zorda::data::Query>();
    q->setConnection(DataModule_Library ? &DataModule_Library->Database1 : nullptr);
    q->sql().setText(QStringLiteral(
        "SELECT PORTA_LEITOR, BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR, CONTROLE_FLUXO_LEITOR"
        " FROM ZORDA_PCP.PARAMETRO_BALANCA WHERE CODIGO_EMPRESA = :EMPRESA AND ESTACAO = :ESTACAO"));
    q->paramByName(QStringLiteral("EMPRESA")).setValue(RetornaEmpresa());
    q->paramByName(QStringLiteral("ESTACAO")).setValue(RetornaNomeEstacao().toUpper());
    q->open();
    // 3.
    if (q->isEmpty())
      return;
    // 4.
    ComPortLeitor->configuracao = zorda::finance::leitor::aplicaParametrosLeitor(
        ComPortLeitor->configuracao, q->field(0).value(), q->field(1).value(), q->field(2).value(), q->field(3).value(),
        q->field(4).value(), q->field(5).value());
    ComPortLeitor->defineQuadro(quadroCodBar());
    ComPortLeitor->abre();
  } catch (...) {
    // 5. The editor stays usable without the reader.
    MessageDlg(texto("Problemas ao abrir conexão com o leitor de CodBar!\r\n"
                     "Verifique as suas configurações no cadastro de parâmetros ou no botão \"Leitor\" desta Tela!"),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket(const QString& Str) {
  const QString codigo = Str.trimmed();
  const zorda::data::DataSet& m = *row();
  const int banco = m.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).asInteger();
  QLineEdit* campo = CampoLeitor(banco, m.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString());
  if (!campo) {
    MessageDlg(texto("Atenção!\r\nInforme o Banco da Modalidade para Ler o Codbar!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  // Text set from code counts as typed on a record-bound edit; no check and no cut until Enter or exit.
  if (auto* db = dynamic_cast<TDBEdit*>(campo))
    db->setText(codigo);
  else
    campo->setText(codigo);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ComLedChange(bool conectado) {
  const QString t = conectado ? QStringLiteral("Leitor CodBar ativado") : QStringLiteral("Leitor CodBar desativado");
  for (auto& [n, p] : paginas) {
    for (const char* l : {"lblLeitor_", "lblLeitorContas_"})
      if (auto* r = p.ctl<TLabel>(QLatin1String(l) + n))
        r->setText(t);
    for (const auto& [nome, w] : p.w)
      if (auto* luz = dynamic_cast<zorda::finance::leitor::TComLed*>(w))
        luz->setState(conectado);
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick(TComponent*) {
  // Errors are ignored; the settings chosen hold for the open editor only.
  try {
    if (!ComPortLeitor)
      ComPortLeitor = novoLeitor(this);
    ComPortLeitor->fecha();
    zorda::finance::leitor::ConfiguracaoPorta c = ComPortLeitor->configuracao;
    auto* f = zorda::ui::create<zorda::finance::leitor::TF_ConfiguracaoLeitor>(this, c);
    struct Libera {
      zorda::finance::leitor::TF_ConfiguracaoLeitor* f;
      ~Libera() { f->Free(); }
    } libera{f};
    if (f->ShowModal() == mrOk)
      ComPortLeitor->configuracao = c;
    if (!ComPortLeitor->aberto())
      ComPortLeitor->abre();
  } catch (...) {
  }
}

}  // namespace zorda::finance::payables
