<h2>New Game: strategy</h2>
<p>How the computer managers play.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
