// Play state and the page's messages.
var InGap = false;
var CurrentBox = null;
var Feedback = '';
var AcrossCaption = '';
var DownCaption = '';
var Correct = 'Correct Answer.';
var Incorrect = 'Some of your answers are incorrect.';
var GiveHint = '*Next correct letter is: ';
var YourScoreIs = 'Your Crossword score is ';
var BuiltGrid = '';
var BuiltExercise = '';
var Penalties = 0;
var Score = 0;
var InTextBox = false;
var Locked = false;
var TimeOver = false;
var CaseSensitive = false;
// The entry form of one clue; ShowClue fills in the bracketed words.
var InputStuff = '<form method="post" action="" onsubmit="return false;"><span class="ClueNum">[strClueNum]: </span>';
InputStuff += '[strClue] <input onfocus="CurrentBox=this;InTextBox=true;" onblur="InTextBox=false;" id="[strBoxId]" type="text" size="[strEditSize]" maxlength="[strMaxLength]"></input>';
InputStuff += '<button class="FuncButton" onfocus="FuncBtnOver(this)" onblur="FuncBtnOut(this)" onmouseover="FuncBtnOver(this)" onmouseout="FuncBtnOut(this)" onmousedown="FuncBtnDown(this)" onmouseup="FuncBtnOut(this)" onclick="EnterGuess([strParams])">Enter</button>';
InputStuff += '';
InputStuff += '</form>';
var CurrBoxElement = null;
var Finished = false;
function StartUp(){
RemoveBottomNavBarForIE();
if (document.getElementById('CharacterKeypad') != null){
document.getElementById('CharacterKeypad').style.display = 'block';
}
AcrossCaption = document.getElementById('CluesAcrossLabel').innerHTML;
DownCaption = document.getElementById('CluesDownLabel').innerHTML;
StartTimer();
}
function GetAnswerLength(Across, x, y){
var Result = 0;
if (Across == false){
while ((x < L.length)&&(L[x][y].length > 0)){
Result += L[x][y].length;
x++;
}
return Result;
}
else{
while ((y < L[x].length)&&(L[x][y].length > 0)){
Result += L[x][y].length;
y++;
}
return Result;
}
}
function GetEditSize(Across, x, y){
var Len = GetAnswerLength(Across, x, y);
if (IsCJK(L[x][y].charCodeAt(0))){
Len *= 2;
}
return Len;
}
// Every occurrence of Key in Text replaced by Value, as it stands: no pattern in Value
// (a $ in a clue, say) has any meaning.
function ReplaceAll(Text, Key, Value){
return Text.split(Key).join(Value);
}
// The entry form of the Across (or Down) clue of that number, empty when there is none.
function EntryForm(Across, ClueNum, x, y){
var Clue = document.getElementById(((Across == true) ? 'Clue_A_' : 'Clue_D_') + ClueNum);
if (Clue == null){
return '';
}
var Temp = InputStuff;
Temp = ReplaceAll(Temp, '[strClueNum]', ((Across == true) ? AcrossCaption : DownCaption) + ' ' + ClueNum);
Temp = ReplaceAll(Temp, '[strParams]', Across + ',' + ClueNum + ',' + x + ',' + y + ',' + '\'[strBoxId]\'');
Temp = ReplaceAll(Temp, '[strBoxId]', ((Across == true) ? 'GA_' : 'GD_') + ClueNum + '_' + x + '_' + y);
Temp = ReplaceAll(Temp, '[strEditSize]', GetEditSize(Across, x, y));
// The box counts UTF-16 units: two a cell, so a letter typed as two (an emoji, a letter and
// its accent) still fits whole; EnterAnswer puts one typed character in each cell.
Temp = ReplaceAll(Temp, '[strMaxLength]', 2 * GetAnswerLength(Across, x, y));
Temp = ReplaceAll(Temp, '[strClue]', Clue.innerHTML);
return Temp;
}
function ShowClue(ClueNum, x, y){
document.getElementById('ClueEntry').innerHTML = EntryForm(true, ClueNum, x, y) + EntryForm(false, ClueNum, x, y);
}
function EnterGuess(Across, ClueNum, x, y, BoxId){
if (document.getElementById(BoxId) != null){
var Guess = document.getElementById(BoxId).value;
var AnsLength = GetAnswerLength(Across, x, y);
EnterAnswer(Guess, Across, AnsLength, x, y);
}
}
function SplitStringToPerceivedChars(InString, PC){
var Temp = InString.charAt(0);
for (var i=1; i<InString.length; i++){
var Unit = InString.charCodeAt(i);
// The second half of a character held as two units (an emoji) stays with its first.
if ((IsCombiningDiacritic(Unit) == true)||((Unit >= 0xDC00)&&(Unit <= 0xDFFF))){
Temp += InString.charAt(i);
}
else{
PC.push(Temp);
Temp = InString.charAt(i);
}
}
PC.push(Temp);
}
// The guess goes into the answer's own cells, one perceived character each; it never
// runs on past the answer's last cell, whatever the answer length counts.
function EnterAnswer(Guess, Across, AnsLength, x, y){
var PC = new Array();
SplitStringToPerceivedChars(Guess, PC);
var i = x;
var j = y;
for (var k=0; k<AnsLength; k++){
if ((i >= L.length)||(j >= L[i].length)||(L[i][j].length < 1)){
break;
}
if (k < PC.length){
G[i][j] = PC[k];
if (document.getElementById('L_' + i + '_' + j) != null){
document.getElementById('L_' + i + '_' + j).textContent = PC[k];
}
}
if (Across == true){
j++;
}
else{
i++;
}
}
}
function SetGridSquareValue(x, y, Val){
if (document.getElementById('L_' + x + '_' + y) != null){
document.getElementById('L_' + x + '_' + y).textContent = Val;
}
}
// The answer's letters up to the first wrong or missing one, into the box; that guess
// becomes the solution letter, at the cost of a penalty.
function ShowHint(Across, ClueNum, x, y, BoxId){
var OutString = '';
var i = x;
var j = y;
var Guess;
var Sol;
while ((i < L.length)&&(j < L[i].length)){
if (L[i][j] == ''){
break;
}
OutString += L[i][j];
Guess = G[i][j];
Sol = L[i][j];
if (CaseSensitive == false){
Guess = Guess.toUpperCase();
Sol = Sol.toUpperCase();
}
if (Guess != Sol){
G[i][j] = L[i][j];
Penalties++;
break;
}
if (Across == true){
j++;
}
else{
i++;
}
}
if (document.getElementById(BoxId) != null){
document.getElementById(BoxId).value = OutString;
}
}
