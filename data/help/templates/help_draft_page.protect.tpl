<h2>Draft: protect</h2>
<p>The players each club protects from the draft.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
