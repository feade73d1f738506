// The output side of the boleto generation form: opening or printing one stored boleto, the merged
// boletos of a run ("Merge.pdf") and the standard trade-duplicate report.
#include "finance/receivables/U_EdocImpressaoBoleto.h"

#include "finance/receivables/U_EdocImpressaoBoleto_sql.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Sistema.h"
#include "platform/data/datasetrowsource.h"
#include "platform/printing/desktoplauncher.h"
#include "platform/printing/pdfmerge.h"
#include "platform/printing/printerror.h"
#include "platform/ui/messages.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zorda::receivables {

using zorda::framework::novaQuery;
using zorda::printing::Report;
using zorda::printing::ReportItem;

namespace {

// Prints a boleto's file; when the desktop cannot print it the boleto is shown instead, so that it
// still reaches the user (who can print it from the viewer), and the user reads why it was not printed.
// Throws PrintError when it can be neither printed nor shown, naming both causes, the print's first.
bool imprimeOuMostra(const QString& arquivo) {
  try {
    zorda::framework::ImprimeArquivo(arquivo);
    return true;
  } catch (const zorda::printing::PrintError& e) {
    try {
      zorda::framework::AbreArquivo(arquivo);
    } catch (const zorda::printing::PrintError& aberto) {
      throw zorda::printing::PrintError(e.message() + u'\n' + aberto.message());
    }
    zorda::ui::MessageDlg(e.message() + QStringLiteral("\nO boleto foi aberto na tela."), zorda::ui::TMsgDlgType::mtWarning,
                          zorda::ui::TMsgDlgBtn::mbOK);
    return false;
  }
}

// The folder of one run's "Merge.pdf": each run merges into a folder of its own inside the private
// temporary folder, so that a second view does not write over the file the viewer of the first one is
// still reading (the desktop's viewer opens the file after the call has returned).
QString pastaDaJuncao() {
  static QAtomicInt execucoes;
  const QString pasta = zorda::framework::PastaTemporariaPrivada() + QStringLiteral("boletos-") +
                        QString::number(QCoreApplication::applicationPid()) + u'-' + QString::number(execucoes.fetchAndAddRelaxed(1) + 1) +
                        u'/';
  if (!QDir().mkpath(pasta) ||
      !QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
    throw zorda::printing::PrintError(QStringLiteral("Não foi possível criar a pasta ") + pasta + QStringLiteral(" dos boletos."));
  return pasta;
}

// The desktop could neither show nor print the file: the user is told which file, where it is and
// why, instead of the step ending in silence.
void avisaFalha(const zorda::printing::PrintError& e) {
  zorda::ui::MessageDlg(e.message(), zorda::ui::TMsgDlgType::mtError, zorda::ui::TMsgDlgBtn::mbOK);
}

}  // namespace

bool TF_eDocImpressaoBoleto::ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar) {
  try {
    const QString arquivo = carregarBoleto(SequencialTitulo);
    if (arquivo.isEmpty()) return false;
    if (Visualizar)
      zorda::framework::AbreArquivo(arquivo);
    else
      imprimeOuMostra(arquivo);
    return true;
  } catch (const zorda::printing::PrintError& e) {
    avisaFalha(e);
    return false;
  } catch (...) {
    return false;
  }
}

bool TF_eDocImpressaoBoleto::ImprimeBoletosGerados(const QStringList& Boletos) {
  try {
    auto q = novaQuery(sql::modoEmissaoDocumento());
    q->open();
    const bool visualiza = !q->isEmpty() && q->field(0).asString() == QLatin1String("V");
    const QString merge = pastaDaJuncao() + QStringLiteral("Merge.pdf");
    zorda::printing::PdfMerge::merge(Boletos, merge);
    if (visualiza || Imprimir == 0) {
      zorda::framework::AbreArquivo(merge);
      return true;
    }
    return imprimeOuMostra(merge);
  } catch (const zorda::printing::PrintError& e) {
    avisaFalha(e);
    return false;
  } catch (...) {
    return false;
  }
}

namespace {

// One copy of the duplicate, `via` "1ª Via" or "2ª Via", from the top of its half of the band.
void copiaDuplicata(zorda::printing::ReportBand& band, double y, const QString& via, const QString& sufixo) {
  auto nome = [&](const char* n) { return QString::fromLatin1(n) + sufixo; };
  auto rotulo = [&](const char* n, double x, double yy, double w, const QString& t) {
    band.add(ReportItem::label(nome(n), QRectF(x, y + yy, w, 4), t));
  };
  auto campo = [&](const char* n, double x, double yy, double w, const char* f, const QString& fmt = QString()) {
    band.add(ReportItem::dataField(nome(n), QRectF(x, y + yy, w, 4), QString::fromLatin1(f), fmt));
  };
  band.add(ReportItem::box(nome("moldura"), QRectF(0, y, 197, 128)));
  ReportItem logotipo = ReportItem::picture(nome("logotipo"), QRectF(2, y + 2, 30, 15), QImage());
  logotipo.field = QStringLiteral("logotipo");  // the company's logo of the row
  band.add(logotipo);
  campo("empresa", 35, 2, 120, "empresa");
  campo("endereco_empresa", 35, 7, 120, "endereco_empresa");
  campo("cidade_fone_empresa", 35, 12, 120, "cidade_fone_empresa");
  campo("cnpj_Insc_empresa", 35, 17, 120, "cnpj_Insc_empresa");
  rotulo("via", 160, 2, 35, via);
  rotulo("rotulo_emissao", 140, 10, 35, QStringLiteral("DATA DE EMISSÃO:"));
  campo("data_emissao", 175, 10, 20, "data_emissao", QStringLiteral("dd/mm/yyyy"));
  rotulo("rotulo_instituicao", 140, 17, 55, QStringLiteral("Para uso da Instituição Financeira"));
  rotulo("rotulo_fatura", 2, 25, 45, QStringLiteral("F A T U R A"));
  campo("numero_fatura", 2, 30, 20, "numero_fatura");
  campo("valor_fatura", 24, 30, 23, "valor_fatura", QStringLiteral(",0.00"));
  rotulo("rotulo_duplicata", 50, 25, 60, QStringLiteral("D U P L I C A T A"));
  rotulo("rotulo_numero", 50, 30, 15, QStringLiteral("Número"));
  campo("numero_duplicata", 65, 30, 20, "numero_duplicata");
  rotulo("rotulo_valor", 87, 30, 15, QStringLiteral("Valor R$"));
  campo("valor_duplicata", 102, 30, 25, "valor_duplicata", QStringLiteral(",0.00"));
  rotulo("rotulo_ordem", 130, 25, 20, QStringLiteral("N° Ordem"));
  rotulo("rotulo_vencimento", 155, 25, 40, QStringLiteral("VENCIMENTO"));
  campo("data_vencimento", 155, 30, 40, "data_vencimento", QStringLiteral("dd/mm/yyyy"));
  rotulo("rotulo_desconto", 2, 37, 25, QStringLiteral("Desconto de "));
  campo("desconto", 27, 37, 20, "desconto", QStringLiteral(",0.00"));
  rotulo("rotulo_ate", 50, 37, 10, QStringLiteral("até"));
  campo("data_desconto", 60, 37, 25, "data_desconto", QStringLiteral("dd/mm/yyyy"));
  rotulo("rotulo_sacado", 2, 45, 30, QStringLiteral("Nome Sacado:"));
  campo("sacado", 32, 45, 160, "sacado");
  rotulo("rotulo_endereco", 2, 50, 30, QStringLiteral("Endereço:"));
  campo("endereco", 32, 50, 160, "endereco");
  rotulo("rotulo_municipio", 2, 55, 30, QStringLiteral("Município:"));
  campo("cidade", 32, 55, 70, "cidade");
  rotulo("rotulo_estado", 105, 55, 15, QStringLiteral("Estado:"));
  campo("uf", 120, 55, 10, "uf");
  rotulo("rotulo_cep", 135, 55, 10, QStringLiteral("Cep:"));
  campo("cep", 145, 55, 30, "cep");
  rotulo("rotulo_praca", 2, 60, 30, QStringLiteral("Praça Pagto.:"));
  campo("praca", 32, 60, 70, "cidade");
  rotulo("rotulo_cnpj", 2, 65, 30, QStringLiteral("Insc. CNPJ N°:"));
  campo("cnpj", 32, 65, 60, "cnpj");
  rotulo("rotulo_ie", 100, 65, 30, QStringLiteral("Inscr. Est. N°:"));
  campo("inscricao_estadual", 130, 65, 60, "inscricao_estadual");
  rotulo("rotulo_valor_por", 2, 72, 20, QStringLiteral("VALOR POR"));
  rotulo("rotulo_extenso", 2, 76, 20, QStringLiteral("EXTENSO"));
  band.add(ReportItem::dataField(nome("valor_extenso"), QRectF(24, y + 72, 170, 8), QStringLiteral("valor_extenso")));
  band.add(ReportItem::dataField(nome("Mensagem"), QRectF(2, y + 84, 193, 10), QStringLiteral("Mensagem")));
  rotulo("rotulo_aceite_data", 2, 100, 60, QStringLiteral("Em ______/_______/_______"));
  rotulo("rotulo_data_aceite", 2, 105, 60, QStringLiteral("Data do Aceite"));
  band.add(ReportItem::line(nome("linha_sacado"), QRectF(70, y + 104, 60, 0)));
  rotulo("rotulo_assinatura_sacado", 70, 105, 60, QStringLiteral("Assinatura do Sacado"));
  band.add(ReportItem::line(nome("linha_emitente"), QRectF(135, y + 104, 60, 0)));
  rotulo("rotulo_assinatura_emitente", 135, 105, 60, QStringLiteral("Assinatura do emitente"));
  campo("empresa_emitente", 135, 110, 60, "empresa");
}

}  // namespace

std::unique_ptr<Report> TF_eDocImpressaoBoleto::ppRpDuplicata() {
  auto r = std::make_unique<Report>();
  r->title = QStringLiteral("Duplicata");
  r->margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
  r->detail.name = QStringLiteral("detail");
  r->detail.height = 270;
  copiaDuplicata(r->detail, 0, QStringLiteral("1ª Via"), QStringLiteral("_1"));
  copiaDuplicata(r->detail, 135, QStringLiteral("2ª Via"), QStringLiteral("_2"));
  fonteDuplicata_ = std::make_unique<zorda::data::DataSetRowSource>(Q_Duplicata);
  r->data = fonteDuplicata_.get();
  return r;
}

}  // namespace zorda::receivables
