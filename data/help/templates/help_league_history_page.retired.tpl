<h2>League History: retired</h2>
<p>The retired numbers.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
