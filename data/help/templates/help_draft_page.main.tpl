<h2>Draft: main</h2>
<p>The prospects still to be picked; choose your club's pick here.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
