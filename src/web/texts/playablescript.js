function ShowClue(ClueNum) {
  var Text = '';
  if (AClues[ClueNum] != null) {
    Text = Text + 'Across: ' + ClueNum + '. ' + AClues[ClueNum];
  }
  if (DClues[ClueNum] != null) {
    if (Text != '') {
      Text = Text + '<BR>';
    }
    Text = Text + 'Down: ' + ClueNum + '. ' + DClues[ClueNum];
  }
  WriteFeedback(Text);
}
function StartUp() {
  platform = 'win';
  if (navigator.appVersion.indexOf('Mac') != -1) {
    platform = 'mac';
  }
  if (navigator.appVersion.indexOf('4.') != -1 && navigator.appName.indexOf('Explorer') != -1) {
    platform = 'win';
  }
  for (var i = 0; i < WinLetters.length; i++) {
    Letters[i] = unescape(WinLetters[i]);
  }
}
function ConvertCase(InString, Direction) {
  var FromString = LowerString;
  var ToString = UpperString;
  if (Direction == 0) {
    FromString = UpperString;
    ToString = LowerString;
  }
  var OutString = '';
  for (var i = 0; i < InString.length; i++) {
    var Char = InString.charAt(i);
    var Place = FromString.indexOf(Char);
    OutString = OutString + (Place != -1 ? ToString.charAt(Place) : Char);
  }
  return OutString;
}
function CheckAnswer() {
  var Wrong = false;
  var Boxes = document.forms['crossword'].elements;
  for (var x = 0; x < Boxes.length; x++) {
    var Typed = ConvertCase(Boxes[x].value, 1).toUpperCase();
    if (Typed != Letters[x].toUpperCase()) {
      Wrong = true;
      Boxes[x].value = '';
    }
  }
  Feedback = Wrong ? Incorrect : Correct;
  WriteFeedback(Feedback);
}
function WriteFeedback(Feedback) {
  var Doc = parent.FeedbackFrame.document;
  Doc.open();
  Doc.write('<HTML>');
  Doc.write('<BODY  BACKGROUND="image.gif" BGCOLOR="#FFFFFF" TEXT="#{{TextColour}}">');
  Doc.write('<CENTER><TABLE BORDER="0" CELLPADDING="5" CELLSPACING="1" WIDTH="85%">');
  Doc.write('<TR><TD BGCOLOR="#{{BackgroundColour}}" ALIGN="CENTER">');
  Doc.write('<FONT FACE="Geneva,Arial" SIZE="2"><center>');
  Doc.write(Feedback);
  Doc.write('</CENTER></FONT></TD></TR></TABLE></CENTER></BODY></HTML>');
  Doc.close();
}
function Cheat() {
  var Boxes = document.forms['crossword'].elements;
  for (var x = 0; x < Boxes.length; x++) {
    if (Boxes[x].value == '') {
      Boxes[x].value = Letters[x];
      return;
    }
  }
}
function DoNothing() {}
