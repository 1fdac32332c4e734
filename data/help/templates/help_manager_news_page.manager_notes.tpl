<h2>Manager News: manager notes</h2>
<p>Your own notes.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
