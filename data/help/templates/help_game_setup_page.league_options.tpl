<h2>Game Setup: league options</h2>
<p>The league's options: statistics kept, logs, finances and player development.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
