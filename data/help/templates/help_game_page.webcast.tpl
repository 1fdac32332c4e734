<h2>Live Game: webcast</h2>
<p>The game as a text feed.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
