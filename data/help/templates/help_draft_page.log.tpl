<h2>Draft: log</h2>
<p>The picks made so far.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
