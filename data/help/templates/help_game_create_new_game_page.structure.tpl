<h2>New Game: structure</h2>
<p>The leagues of the new world and their sub-leagues, divisions and teams.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
