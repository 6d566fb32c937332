// Checking: wrong letters are cleared, the score is the right letters less the penalties,
// as a percentage of the letters.
function CheckAnswers(){
if (Locked == true){return;}
var AllCorrect = true;
var TotLetters = 0;
var CorrectLetters = 0;
var TestGuess;
var TestSol;
for (var i=0; i<L.length; i++){
for (var j=0; j<L[i].length; j++){
if (L[i][j] != ''){
TotLetters++;
if (CaseSensitive == true){
TestGuess = G[i][j];
TestSol = L[i][j];
}
else{
TestGuess = G[i][j].toUpperCase();
TestSol = L[i][j].toUpperCase();
}
if (TestGuess != TestSol){
G[i][j] = '';
SetGridSquareValue(i, j, '');
AllCorrect = false;
}
else{
CorrectLetters++;
}
}
}
}
Score = Math.floor(((CorrectLetters-Penalties) * 100)/TotLetters);
if (Score < 0){Score = 0;}
var Output = '';
if (AllCorrect == true){
Output = Correct + '<br />';
}
Output += YourScoreIs + ' ' + Score + '%.<br />';
if (AllCorrect == false){
Output += Incorrect;
Penalties++;
}
ShowMessage(Output);
WriteToInstructions(Output);
if ((AllCorrect == true)||(TimeOver == true)){
TimeOver = true;
Locked = true;
Finished = true;
setTimeout(function(){
Finish();
}, SubmissionTimeout);
}
}
function Finish(){
var F = document.forms['store'];
if (F != null){
F.starttime.value = PageStartTime;
F.endtime.value = (new Date()).getTime();
F.mark.value = Score;
F.submit();
}
}
function TypeChars(Chars){
if (CurrentBox != null){
CurrentBox.value += Chars;
}
}
function TimesUp(){
document.getElementById('Timer').innerHTML = 'MyYour time is up!';
TimeOver = true;
Finished = true;
CheckAnswers();
Locked = true;
}
// The countdown: five minutes, one tick a second.
var Seconds = 300;
var Interval = null;
function StartTimer(){
Interval = window.setInterval(DownTime, 1000);
document.getElementById('TimerText').style.display = 'inline';
}
function DownTime(){
var ss = Seconds % 60;
if (ss < 10){
ss = '0' + ss;
}
var mm = Math.floor(Seconds / 60);
if (document.getElementById('Timer') == null){
return;
}
document.getElementById('TimerText').innerHTML = mm + ':' + ss;
if (Seconds < 1){
window.clearInterval(Interval);
TimeOver = true;
TimesUp();
}
Seconds--;
}
