<h2>Draft: order</h2>
<p>The order of the picks of this draft.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
