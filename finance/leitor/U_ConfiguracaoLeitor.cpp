#include "finance/leitor/U_ConfiguracaoLeitor.h"

#include <QGridLayout>
#include <algorithm>

namespace zorda::finance::leitor {

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TF_ConfiguracaoLeitor::TF_ConfiguracaoLeitor(TComponent* owner, ConfiguracaoPorta& configuracao)
    : TFilter(owner, QStringLiteral("F_ConfiguracaoLeitor")), configuracao_(configuracao) {
  setCaption(texto("Configuração do Leitor"));
  auto* g = new QGridLayout(ClientArea);
  int linha = 0;
  auto combo = [&](const char* nome, const char* rotulo, const QStringList& itens, const QString& atual) {
    auto* c = new TComboBox(this, ClientArea, QLatin1String(nome));
    c->setItems(itens);
    c->setItemIndex(std::max<qsizetype>(0, itens.indexOf(atual)));
    g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lbl_%1").arg(QLatin1String(nome)), texto(rotulo)), linha, 0);
    g->addWidget(c, linha++, 1);
    return c;
  };
  edPorta = new TEdit(this, ClientArea, QStringLiteral("edPorta"));
  edPorta->setText(configuracao.porta);
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lbl_porta"), QStringLiteral("Porta")), linha, 0);
  g->addWidget(edPorta, linha++, 1);
  cbVelocidade = combo("cbVelocidade", "Bits por segundo", {"2400", "4800", "9600", "14400", "19200", "38400"},
                       QString::number(configuracao.velocidade));
  cbBitsDados = combo("cbBitsDados", "Bits de dados", {"5", "6", "7", "8"}, QString::number(int(configuracao.bitsDados)));
  const QStringList paridades = {QStringLiteral("Nenhum"), QStringLiteral("Par"), texto("Ímpar"), QStringLiteral("Marca"), QStringLiteral("Espaço")};
  const QSerialPort::Parity ps[] = {QSerialPort::NoParity, QSerialPort::EvenParity, QSerialPort::OddParity, QSerialPort::MarkParity,
                                    QSerialPort::SpaceParity};
  int pi = 0;
  for (int i = 0; i < 5; ++i)
    if (ps[i] == configuracao.paridade)
      pi = i;
  cbParidade = combo("cbParidade", "Paridade", paridades, paridades[pi]);
  cbBitsParada = combo("cbBitsParada", "Bits de parada", {"1", "1.5", "2"},
                       configuracao.bitsParada == QSerialPort::OneStop ? QStringLiteral("1")
                       : configuracao.bitsParada == QSerialPort::OneAndHalfStop ? QStringLiteral("1.5")
                                                                                : QStringLiteral("2"));
  cbFluxo = combo("cbFluxo", "Controle de fluxo", {"Nenhum", "Hardware", "Software"},
                  configuracao.fluxo == QSerialPort::HardwareControl   ? QStringLiteral("Hardware")
                  : configuracao.fluxo == QSerialPort::SoftwareControl ? QStringLiteral("Software")
                                                                       : QStringLiteral("Nenhum"));
}

TF_ConfiguracaoLeitor::~TF_ConfiguracaoLeitor() { destroyComponents(); }

void TF_ConfiguracaoLeitor::B_OKClick(TComponent*) {
  configuracao_ = aplicaParametrosLeitor(configuracao_, edPorta->text(), cbVelocidade->Text(), cbBitsDados->Text(), cbBitsParada->Text(),
                                         cbParidade->Text(), cbFluxo->Text());
  setModalResult(mrOk);
}

}  // namespace zorda::finance::leitor
