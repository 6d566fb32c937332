// Browser check: the page needs look-up of elements by id and a browser not older than
// the versions below; an older one is told so once and the page goes on.
function Client(){
this.min = false;
if (document.getElementById){
this.min = true;
}
this.ua = navigator.userAgent;
this.name = navigator.appName;
this.ver = navigator.appVersion;
this.mac = (this.ver.indexOf('Mac') != -1);
this.win = (this.ver.indexOf('Windows') != -1);
this.gecko = (this.ua.indexOf('Gecko') > 1);
if (this.gecko){
this.geckoVer = parseInt(this.ua.substring(this.ua.indexOf('Gecko')+6, this.ua.length));
if (this.geckoVer < 20020000){
this.min = false;
}
}
this.firebird = (this.ua.indexOf('Firebird') > 1);
this.safari = (this.ua.indexOf('Safari') > 1);
this.ie = (this.ua.indexOf('MSIE') > 0);
if (this.ie){
this.ieVer = parseFloat(this.ua.substring(this.ua.indexOf('MSIE')+5, this.ua.length));
if (this.ieVer < 5.5){
this.min = false;
}
}
this.opera = (this.ua.indexOf('Opera') > 0);
if (this.opera){
this.operaVer = parseFloat(this.ua.substring(this.ua.indexOf('Opera')+6, this.ua.length));
if (this.operaVer < 7.04){
this.min = false;
}
}
if (this.min == false){
alert('Your browser may not be able compatible.');
}
this.ie5mac = (this.ie&&this.mac&&(this.ieVer<6));
}
var C = new Client();
// Button looks under the pointer, with the focus and while pressed.
function NavBtnOver(Btn){
if (Btn.className != 'NavButtonDown'){
Btn.className = 'NavButtonUp';
}
}
function NavBtnOut(Btn){
Btn.className = 'NavButton';
}
function NavBtnDown(Btn){
Btn.className = 'NavButtonDown';
}
function FuncBtnOver(Btn){
if (Btn.className != 'FuncButtonDown'){
Btn.className = 'FuncButtonUp';
}
}
function FuncBtnOut(Btn){
Btn.className = 'FuncButton';
}
function FuncBtnDown(Btn){
Btn.className = 'FuncButtonDown';
}
function FocusAButton(){
if (document.getElementById('CheckButton1') != null){
document.getElementById('CheckButton1').focus();
}
else{
if (document.getElementById('CheckButton2') != null){
document.getElementById('CheckButton2').focus();
}
else{
document.getElementsByTagName('button')[0].focus();
}
}
}
// The feedback box.
var topZ = 1000;
function ShowMessage(Feedback){
var Output = Feedback + '<br /><br />';
document.getElementById('FeedbackContent').innerHTML = Output;
var FDiv = document.getElementById('FeedbackDiv');
topZ++;
FDiv.style.zIndex = topZ;
FDiv.style.top = TopSettingWithScrollOffset(30) + 'px';
FDiv.style.display = 'block';
ShowElements(false, 'input');
ShowElements(false, 'select');
ShowElements(false, 'object');
setTimeout(function(){
document.getElementById('FeedbackOKButton').focus();
}, 50);
}
function ShowElements(Show, TagName){
if ((C.ie)||(TagName=='object')){
var TopLevelElements = document.getElementsByTagName(TagName);
for (var i=0; i<TopLevelElements.length; i++){
TopLevelElements[i].style.visibility = (Show == true) ? 'visible' : 'hidden';
}
}
}
function HideFeedback(){
document.getElementById('FeedbackDiv').style.display = 'none';
ShowElements(true, 'input');
ShowElements(true, 'select');
ShowElements(true, 'object');
if (Finished == true){
Finish();
}
}
// Page geometry.
function PageDim(){
this.W = 600;
this.H = 400;
this.W = document.getElementsByTagName('body')[0].clientWidth;
this.H = document.getElementsByTagName('body')[0].clientHeight;
}
var pg = null;
function GetPageXY(El){
var XY = {x: 0, y: 0};
while(El){
XY.x += El.offsetLeft;
XY.y += El.offsetTop;
El = El.offsetParent;
}
return XY;
}
function GetScrollTop(){
if (document.documentElement && document.documentElement.scrollTop){
return document.documentElement.scrollTop;
}
if (document.body){
return document.body.scrollTop;
}
return window.pageYOffset;
}
function GetViewportHeight(){
if (window.innerHeight){
return window.innerHeight;
}
return document.getElementsByTagName('body')[0].clientHeight;
}
function TopSettingWithScrollOffset(TopPercent){
var T = Math.floor(GetViewportHeight() * (TopPercent/100));
return GetScrollTop() + T;
}
// Backspace outside the answer entry box must not take the browser back a page.
var InTextBox = false;
function SuppressBackspace(e){
if (InTextBox == true){
return;
}
var thisKey = 0;
if (C.ie){
thisKey = window.event.keyCode;
}
else{
thisKey = e.keyCode;
}
if (thisKey == 8){
if (C.ie){
window.event.returnValue = false;
window.event.cancelBubble = true;
}
else{
e.preventDefault();
}
}
}
if (C.ie){
document.attachEvent('onkeydown', SuppressBackspace);
window.attachEvent('onkeydown', SuppressBackspace);
}
else{
if (window.addEventListener){
window.addEventListener('keypress', SuppressBackspace, false);
}
}
// Utilities.
function Array_IndexOf(Input){
for (var i=0; i<this.length; i++){
if (this[i] === Input){
return i;
}
}
return -1;
}
Array.prototype.indexOf = Array_IndexOf;
function ReduceItems(InArray, ReduceToSize){
var ItemToDump = 0;
while (InArray.length > ReduceToSize){
ItemToDump = Math.floor(InArray.length*Math.random());
InArray.splice(ItemToDump, 1);
}
}
function Shuffle(InArray){
var Temp;
for (var i=InArray.length-1; i>0; i--){
var j = Math.floor(Math.random()*(i+1));
Temp = InArray[i];
InArray[i] = InArray[j];
InArray[j] = Temp;
}
return InArray;
}
function WriteToInstructions(Feedback){
document.getElementById('InstructionsDiv').innerHTML = Feedback;
}
function EscapeDoubleQuotes(InString){
return InString.replace(/"/g, '&quot;');
}
function TrimString(InString){
if (InString.length == 0){
return '';
}
var x = InString.replace(/^[ \n\r]+/, '');
x = x.replace(/[ \n\r]+$/, '');
return x.replace(/  +/g, ' ');
}
function FindLongest(InArray){
if (InArray.length < 1){
return -1;
}
var Longest = 0;
for (var i=1; i<InArray.length; i++){
if (InArray[i].length > InArray[Longest].length){
Longest = i;
}
}
return Longest;
}
// Character classes, by UTF-16 code unit.
function IsCombiningDiacritic(CharNum){
var Result = (((CharNum >= 0x0300)&&(CharNum <= 0x036F))||((CharNum >= 0x20D0)&&(CharNum <= 0x20FF)));
Result = Result || (((CharNum >= 0x3099)&&(CharNum <= 0x309A))||((CharNum >= 0xFE20)&&(CharNum <= 0xFE23)));
return Result;
}
function IsCJK(CharNum){
return ((CharNum >= 0x3000)&&(CharNum < 0xD800));
}
function ClearTextBoxes(){
var NList = document.getElementsByTagName('input');
for (var i=0; i<NList.length; i++){
if ((NList[i].id.indexOf('Guess') > -1)||(NList[i].id.indexOf('Gap') > -1)){
NList[i].value = '';
}
if (NList[i].id.indexOf('Chk') > -1){
NList[i].checked = false;
}
}
}
// A reading text with its own bottom bar is laid out without the page's bar in that browser.
function RemoveBottomNavBarForIE(){
if ((C.ie)&&(document.getElementById('Reading') != null)){
if (document.getElementById('BottomNavBar') != null){
document.getElementById('TheBody').removeChild(document.getElementById('BottomNavBar'));
}
}
}
// Result submission: filled in by Finish when the page holds a form named store.
var Detail = '';
var PageStartTime = (new Date()).getTime();
var SubmissionTimeout = 30000;
