<h2>New Game: functions</h2>
<p>The commands for the leagues being set up.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
